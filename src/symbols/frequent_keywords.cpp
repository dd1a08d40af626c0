#include "symbols/frequent_keywords.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/ansi_text.h"
#include "symbols/power_of_two_search.h"

namespace qm {

namespace {

// The lines of a text; CR LF, LF and a lone CR each end a line, and a last line without
// a line end counts too.
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.emplace_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

// Selection sort under text comparison; each search starts from a one-character text of
// code 255, so an entry that does not sort below it stays where it is.
void SelectionSort(std::vector<std::string>& entries) {
  const std::string sentinel(1, '\xFF');
  for (size_t i = 0; i + 1 < entries.size(); ++i) {
    std::string_view smallest = sentinel;
    size_t at = i;
    for (size_t k = i; k < entries.size(); ++k) {
      if (TextCompare(entries[k], smallest) < 0) {
        smallest = entries[k];
        at = k;
      }
    }
    if (at != i) std::swap(entries[i], entries[at]);
  }
}

}  // namespace

void LoadFrequentKeywords(Context& ctx) {
  ctx.frequentKeywords.clear();
  ctx.frequentKeywords.reserve(kMaxFrequentKeywords);
  std::string dir = ctx.svc.programDir;
  if (!dir.empty() && !ctx.run.codePage.EndsWithCharacter(dir, '\\')) dir += '\\';
  ReadResult read = ctx.svc.fs->ReadFile(dir + kFrequentKeywordFile);
  std::string error = read.error;
  std::vector<std::string> lines;
  if (read.ok) {
    lines = SplitLines(read.bytes);
    if (lines.size() > static_cast<size_t>(kMaxFrequentKeywords)) {
      read.ok = false;
      error = "More than 100 lines in freqkeyw.txt";
    }
  }
  if (!read.ok) {
    ctx.svc.dialogs->MessageBox(kFrequentKeywordMessage, error, MessageIcon::Exclamation,
                                MessageButtons::Ok);
    return;
  }
  SelectionSort(lines);
  ctx.frequentKeywords = std::move(lines);
}

bool IsFrequentKeyword(const Context& ctx, std::string_view word) {
  const auto& table = ctx.frequentKeywords;
  return PowerOfTwoSearch(static_cast<int>(table.size()), [&](int pos) {
           return std::string_view(table[static_cast<size_t>(pos - 1)]).compare(word);
         }) != 0;
}

}  // namespace qm

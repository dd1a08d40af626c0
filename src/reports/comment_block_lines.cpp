/*
 * Picks a comment block out of source text as offsets and prints it from them.
 * FindCommentBlockLines carries two continuation states from line to line, and
 * PrintCommentBlockLines must be given the same text, since the entries hold no characters of
 * their own.
 */
#include "reports/comment_block_lines.h"

#include "parser/lexical.h"
#include "parser/version5_declarations.h"
#include "platform/ansi_text.h"
#include "project/source_reader.h"

namespace qm {

namespace {

bool IsCodeLine(std::string_view line) {
  std::string_view t = TrimBlanksAndTabs(line);
  // Blank lines, apostrophe comments and attribute lines do not count as code and so do not end
  // the block.
  if (t.empty() || t.front() == '\'') return false;
  constexpr std::string_view kAttribute = "attribute ";
  return !(t.size() >= kAttribute.size() && TextEquals(t.substr(0, kAttribute.size()), kAttribute));
}

}  // namespace

void FindCommentBlockLines(std::string_view text, std::int64_t startPos, bool declarations,
                           bool version5, std::vector<CommentBlockLine>& lines) {
  SourceReader reader = SourceReader::Viewing(text);
  reader.Seek(startPos);
  const int codeLinesAllowed = declarations ? 0 : 1;
  int codeLinesPrinted = 0;
  // Visual Basic 5/6 continues a line that ends in " _": a header with all its lines,
  // a comment over the lines it is continued over, whatever they look like.
  bool continuesComment = false;
  bool continuesHeader = false;
  std::string_view line;
  auto add = [&](bool code) {
    // The subtraction needs the reader to hand out views into text itself, not copies.
    lines.push_back({static_cast<size_t>(line.data() - text.data()), line.size(), code});
  };
  while (reader.ReadLine(line)) {
    const std::string_view trimmed = TrimLine(line);
    // Tested first, so a continuation line of the header that is blank or starts with an
    // apostrophe still counts as code.
    if (continuesHeader) {
      add(true);
      continuesHeader = ContinuesOnNextLine(trimmed);
      continue;
    }
    if (continuesComment || !IsCodeLine(line)) {
      add(false);
      continuesComment = version5 && (continuesComment ? ContinuesOnNextLine(trimmed)
                                                       : CommentContinuesOnNextLine(trimmed));
      continue;
    }
    // Leaves before storing the line that ends the block; a declarations section stops at its
    // first code line.
    if (codeLinesPrinted == codeLinesAllowed) break;
    add(true);
    ++codeLinesPrinted;
    continuesHeader = version5 && ContinuesOnNextLine(trimmed);
  }
}

void PrintCommentBlockLines(ReportWriter& w, std::string_view text,
                            std::span<const CommentBlockLine> lines) {
  for (const CommentBlockLine& line : lines) {
    const std::string_view shown = text.substr(line.start, line.length);
    if (!line.code) {
      w.ReportLine(shown);
      continue;
    }
    w.SetLineKind(2);
    w.ReportBoldLine(shown);
    w.SetLineKind(1);
  }
}

}  // namespace qm

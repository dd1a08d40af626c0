/*
 * Writes the findings as text lines in chunks, also while another thread is still making them.
 * Each line is put together from the shown path, the line number, the rule's two ready-made texts
 * and the message converted to UTF-8.
 */
#include "findings/gnu_format.h"

#include "findings/finding_paths.h"
#include "findings/output_parts.h"
#include "findings/output_text.h"

namespace qm {

bool WriteGnuFindings(const FindingSet& set, std::string_view currentDir, const TextWriter& write,
                      const MadeCount* made) {
  // The making thread moves the host paths into the set before it calls Start, so nothing of the
  // set is read sooner.
  AwaitStarted(made);
  // What follows the line number and what ends the line are the same for every finding
  // of a rule: made once.
  const RuleTexts levels([](const Rule& rule, std::string& text) {
    text = ":1: " + std::string(LevelName(rule.level)) + ": ";
  });
  const RuleTexts tails([](const Rule& rule, std::string& text) {
    text = " [" + std::string(rule.id) + " " + std::string(rule.name) + "]\n";
  });
  const std::string folder(currentDir);
  auto format = [&](size_t begin, size_t end, std::string& chunk) {
    chunk.reserve((end - begin) * 160);
    // Relative rewrites its kept answer, so each chunk has a ShownPaths of its own and calls of
    // format share nothing they change.
    ShownPaths paths(folder);
    for (size_t i = begin; i < end; ++i) {
      const Finding& f = set.findings[i];
      if (f.suppressed) continue;
      chunk += paths.Shown(set.HostPathOf(f));
      chunk += ':';
      AppendNumber(chunk, f.line);
      chunk += levels.Of(f.rule);
      AppendAnsiAsUtf8(chunk, set.codePage, f.message);
      chunk += tails.Of(f.rule);
    }
  };
  // Blocks until wanted findings are made or the making has ended, so format reads finished ones.
  auto ready = [&](size_t wanted, bool& all) { return ItemsThere(made, set.findings, wanted, all); };
  return WriteInChunks(ready, kFindingsPerChunk, format, write);
}

void WriteGnuFindings(const FindingSet& set, std::string_view currentDir, std::string& out) {
  WriteGnuFindings(set, currentDir, AppendingTo(out));
}

}  // namespace qm

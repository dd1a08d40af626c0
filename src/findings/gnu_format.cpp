#include "findings/gnu_format.h"

#include <array>

#include "findings/finding_paths.h"
#include "findings/output_text.h"

namespace qm {

bool WriteGnuFindings(const FindingSet& set, std::string_view currentDir, const TextWriter& write) {
  // What follows the line number and what ends the line are the same for every finding
  // of a rule: made once.
  std::array<std::string, kRuleCount> levels, tails;
  for (const Rule& rule : AllRules()) {
    const size_t r = static_cast<size_t>(RuleIndexOf(rule.rule));
    levels[r] = ":1: " + std::string(LevelName(rule.level)) + ": ";
    tails[r] = " [" + std::string(rule.id) + " " + std::string(rule.name) + "]\n";
  }
  const std::string folder(currentDir);
  auto format = [&](size_t begin, size_t end, std::string& chunk) {
    chunk.reserve((end - begin) * 160);
    ShownPaths paths(folder);
    for (size_t i = begin; i < end; ++i) {
      const Finding& f = set.findings[i];
      if (f.suppressed) continue;
      const size_t r = static_cast<size_t>(RuleIndexOf(f.rule));
      chunk += paths.Shown(f.hostPath);
      chunk += ':';
      AppendNumber(chunk, f.line);
      chunk += levels[r];
      AppendCp1252AsUtf8(chunk, f.message);
      chunk += tails[r];
    }
  };
  return WriteInChunks(set.findings.size(), kFindingsPerChunk, format, write);
}

void WriteGnuFindings(const FindingSet& set, std::string_view currentDir, std::string& out) {
  WriteGnuFindings(set, currentDir, AppendingTo(out));
}

}  // namespace qm

#include "findings/gnu_format.h"

#include <array>

#include "findings/finding_paths.h"
#include "findings/output_text.h"

namespace qm {

void WriteGnuFindings(const FindingSet& set, std::string_view currentDir, std::string& text) {
  // What follows the line number and what ends the line are the same for every finding
  // of a rule: made once.
  std::array<std::string, kRuleCount> levels, tails;
  for (const Rule& rule : AllRules()) {
    const size_t r = static_cast<size_t>(RuleIndexOf(rule.rule));
    levels[r] = ":1: " + std::string(LevelName(rule.level)) + ": ";
    tails[r] = " [" + std::string(rule.id) + " " + std::string(rule.name) + "]\n";
  }
  ShownPaths paths{std::string(currentDir)};
  text.reserve(text.size() + set.findings.size() * 120);
  for (const Finding& f : set.findings) {
    if (f.suppressed) continue;
    const size_t r = static_cast<size_t>(RuleIndexOf(f.rule));
    text += paths.Shown(f.hostPath);
    text += ':';
    AppendNumber(text, f.line);
    text += levels[r];
    AppendCp1252AsUtf8(text, f.message);
    text += tails[r];
  }
}

}  // namespace qm

#include "findings/gnu_format.h"

#include "findings/finding_paths.h"

namespace qm {

void WriteGnuFindings(const FindingSet& set, std::string_view currentDir, std::string& text) {
  ShownPaths paths{std::string(currentDir)};
  for (const Finding& f : set.findings) {
    if (f.suppressed) continue;
    const Rule& rule = RuleOf(f.rule);
    text += paths.Shown(f.hostPath);
    text += ':';
    text += std::to_string(f.line);
    text += ":1: ";
    text += LevelName(rule.level);
    text += ": ";
    text += set.codePage.ToUtf8(f.message);
    text += " [";
    text += rule.id;
    text += ' ';
    text += rule.name;
    text += "]\n";
  }
}

}  // namespace qm

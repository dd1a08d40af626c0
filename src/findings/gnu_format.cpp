#include "findings/gnu_format.h"

#include "findings/finding_paths.h"
#include "platform/ansi_text.h"

namespace qm {

void WriteGnuFindings(const FindingSet& set, std::string_view currentDir, std::ostream& out) {
  for (const Finding& f : set.findings) {
    if (f.suppressed) continue;
    const Rule& rule = RuleOf(f.rule);
    auto relative = RelativeBelow(f.hostPath, currentDir);
    out << (relative ? *relative : f.hostPath) << ':' << f.line << ":1: " << LevelName(rule.level)
        << ": " << Cp1252ToUtf8(f.message) << " [" << rule.id << ' ' << rule.name << "]\n";
  }
}

}  // namespace qm

#include "findings/collect_findings.h"

#include <algorithm>

#include "findings/code_findings.h"
#include "findings/file_findings.h"

namespace qm {

std::vector<Finding> CollectFindings(Context& ctx) {
  FindingBuilder builder(ctx);
  CollectFileFindings(ctx, builder);
  CollectCodeFindings(ctx, builder);
  std::vector<Finding> findings = builder.Take();
  std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
    if (a.file != b.file) return a.file < b.file;
    if (a.line != b.line) return a.line < b.line;
    return a.rule < b.rule;
  });
  return findings;
}

}  // namespace qm

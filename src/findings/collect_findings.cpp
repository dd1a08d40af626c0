#include "findings/collect_findings.h"

#include <algorithm>
#include <tuple>

#include "findings/code_findings.h"
#include "findings/file_findings.h"

namespace qm {

std::vector<Finding> CollectFindings(Context& ctx) {
  FindingBuilder builder(ctx);
  CollectFileFindings(ctx, builder);
  CollectCodeFindings(ctx, builder);
  std::vector<Finding> found = builder.Take();
  // Findings are large records: their keys are sorted, and each record moved once.
  struct Key {
    int file, line, rule;
    size_t index;
  };
  std::vector<Key> keys;
  keys.reserve(found.size());
  for (size_t i = 0; i < found.size(); ++i)
    keys.push_back({found[i].file, found[i].line, static_cast<int>(found[i].rule), i});
  std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
    return std::tie(a.file, a.line, a.rule, a.index) < std::tie(b.file, b.line, b.rule, b.index);
  });
  std::vector<Finding> sorted;
  sorted.reserve(found.size());
  for (const Key& key : keys) sorted.push_back(std::move(found[key.index]));
  return sorted;
}

}  // namespace qm

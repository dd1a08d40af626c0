#include "findings/collect_findings.h"

#include <algorithm>
#include <tuple>

#include "findings/code_findings.h"
#include "findings/file_findings.h"

namespace qm {

std::vector<Finding> CollectFindings(Context& ctx, const std::function<void()>& beforeFiles) {
  FindingBuilder builder(ctx);
  // At most one finding of each rule for each record: the most there can be. Pages of
  // the room that no finding fills are never touched, so they cost nothing.
  builder.Reserve(4 * static_cast<size_t>(ctx.files.Count()) + 2 + 3 * static_cast<size_t>(ctx.idents.Count()) +
                  2 * static_cast<size_t>(ctx.locals.Count()) + 3 * static_cast<size_t>(ctx.procs.Count()));
  CollectCodeFindings(ctx, builder);
  if (beforeFiles) beforeFiles();
  CollectFileFindings(ctx, builder);
  std::vector<Finding> found = builder.Take();
  // Findings are large records: their keys are sorted, and each record moved once. The
  // keys are put in file order by counting, then each file's few are sorted.
  struct Key {
    int file, line, rule;
    size_t index;
    bool operator<(const Key& other) const {
      return std::tie(file, line, rule, index) < std::tie(other.file, other.line, other.rule, other.index);
    }
  };
  size_t buckets = static_cast<size_t>(ctx.files.Count()) + 1;
  if (!std::all_of(found.begin(), found.end(),
                   [buckets](const Finding& f) { return f.file >= 0 && static_cast<size_t>(f.file) < buckets; }))
    buckets = 1;  // a file outside the table: one bucket, sorted whole
  auto bucketOf = [buckets](const Finding& f) { return buckets == 1 ? 0 : static_cast<size_t>(f.file); };
  std::vector<size_t> starts(buckets + 1, 0);
  for (const Finding& f : found) ++starts[bucketOf(f) + 1];
  for (size_t b = 1; b <= buckets; ++b) starts[b] += starts[b - 1];
  std::vector<Key> keys(found.size());
  std::vector<size_t> next(starts.begin(), starts.end() - 1);
  for (size_t i = 0; i < found.size(); ++i)
    keys[next[bucketOf(found[i])]++] = {found[i].file, found[i].line, static_cast<int>(found[i].rule), i};
  for (size_t b = 0; b < buckets; ++b)
    std::sort(keys.begin() + static_cast<std::ptrdiff_t>(starts[b]),
              keys.begin() + static_cast<std::ptrdiff_t>(starts[b + 1]));
  // The records are put in order where they are, one cycle of the permutation at a time.
  std::vector<bool> placed(found.size(), false);
  for (size_t start = 0; start < found.size(); ++start) {
    if (placed[start] || keys[start].index == start) continue;
    Finding held = std::move(found[start]);
    size_t at = start;
    for (size_t from = keys[at].index; from != start; at = from, from = keys[at].index) {
      found[at] = std::move(found[from]);
      placed[at] = true;
    }
    found[at] = std::move(held);
    placed[at] = true;
  }
  return found;
}

}  // namespace qm

// The call graph: procedure calls and file dependencies as phase 2 records them, and
// the callers of a procedure computed on demand.
#pragma once

#include <span>
#include <vector>

#include "model/context.h"

namespace qm {

// Records that caller calls callee, once, up to 50 callees; a call to itself is not
// recorded.
void AddCall(Context& ctx, int caller, int callee);
// Records that from uses to: to in from's uses list (up to 50) and from in to's used-by
// list (up to 200), each once and each whatever the other list holds.
void AddFileDependency(Context& ctx, int from, int to);
// The procedures whose callee list holds proc, in procedure-table order.
std::vector<int> CallersOf(const Context& ctx, int proc);

// The callers of every procedure at once, as CallersOf gives them, from one pass over
// the callee lists: for reports that list the callers of every procedure.
class CallerIndex {
 public:
  explicit CallerIndex(const Context& ctx);
  // Empty for a procedure that is not in the table.
  std::span<const int> Of(int proc) const;

 private:
  std::vector<int> start_;  // by procedure (1-based): its callers are callers_[start_[p] .. start_[p + 1])
  std::vector<int> callers_;
};

}  // namespace qm

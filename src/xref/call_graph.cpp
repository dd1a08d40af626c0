#include "model/table_limits.h"
#include "xref/call_graph.h"

#include <algorithm>

namespace qm {

namespace {

// Appends value to the used part of a 1-based fixed list unless it is there or full.
template <typename List>
void AppendOnce(List& list, int& count, int limit, int value) {
  for (int i = 1; i <= count; ++i)
    if (list[static_cast<size_t>(i)] == value) return;
  if (count >= limit) return;
  list[static_cast<size_t>(++count)] = static_cast<typename List::value_type>(value);
}

}  // namespace

void AddCall(Context& ctx, int caller, int callee) {
  if (caller == callee) return;
  if (caller < 1 || caller > ctx.ProcCount() || callee < 1 || callee > ctx.ProcCount()) return;
  ProcRecord& p = ctx.procs[caller];
  AppendOnce(p.Callees, p.CalleeCount, TableLimit(ctx, kMaxCallees), callee);
}

void AddFileDependency(Context& ctx, int from, int to) {
  if (from == to) return;
  if (from < 1 || from > ctx.FileCount() || to < 1 || to > ctx.FileCount()) return;
  FileRecord& f = ctx.files[from];
  FileRecord& t = ctx.files[to];
  AppendOnce(f.Calls, f.CallsCount, TableLimit(ctx, kMaxCalls), to);
  AppendOnce(t.CalledBy, t.CalledByCount, TableLimit(ctx, kMaxCalledBy), from);
}

std::vector<int> CallersOf(const Context& ctx, int proc) {
  std::vector<int> callers;
  for (int p = 1; p <= ctx.ProcCount(); ++p) {
    const ProcRecord& r = ctx.procs[p];
    for (int i = 1; i <= r.CalleeCount; ++i)
      if (r.Callees[static_cast<size_t>(i)] == proc) callers.push_back(p);
  }
  return callers;
}

}  // namespace qm

/*
 * Records which procedures call which and which files depend on which, in fixed-size lists that
 * start at index 1. Calls are stored on the caller's side only, so callers are found either by
 * scanning all procedures with CallersOf or through a CallerIndex built once for many lookups. The
 * index is a snapshot: calls added after it is built do not show up in it.
 */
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
  // A full list drops the value silently; slot 0 stays unused, so a list needs limit + 1 elements.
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
  // The two directions have separate limits, so when one list is full the link may be recorded on
  // the other side only.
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

// Two passes over the calls group the callers by callee in one array. The first counts each
// callee's calls one slot ahead, and running sums turn the counts into start offsets. For three
// procedures with calls 1 to 2, 1 to 3 and 2 to 3, start_ becomes 0, 0, 0, 1, 3 and callers_
// becomes 1, 1, 2.
CallerIndex::CallerIndex(const Context& ctx) : start_(static_cast<size_t>(ctx.ProcCount()) + 2, 0) {
  const int count = ctx.ProcCount();
  auto eachCall = [&](auto visit) {
    for (int p = 1; p <= count; ++p) {
      const ProcRecord& r = ctx.procs[p];
      for (int i = 1; i <= r.CalleeCount; ++i) {
        int callee = r.Callees[static_cast<size_t>(i)];
        if (callee >= 1 && callee <= count) visit(p, callee);
      }
    }
  };
  eachCall([&](int, int callee) { ++start_[static_cast<size_t>(callee) + 1]; });
  for (size_t p = 1; p < start_.size(); ++p) start_[p] += start_[p - 1];
  callers_.resize(static_cast<size_t>(start_.back()));
  // The second pass advances a copy of the offsets, since start_ must keep the group bounds for
  // Of.
  std::vector<int> next(start_.begin(), start_.end() - 1);
  eachCall([&](int caller, int callee) { callers_[static_cast<size_t>(next[static_cast<size_t>(callee)]++)] = caller; });
}

// The callers of proc lie from start_[proc] up to start_[proc + 1]; the span views the index's own
// array and must not outlive it.
std::span<const int> CallerIndex::Of(int proc) const {
  if (proc < 1 || static_cast<size_t>(proc) + 1 >= start_.size()) return {};
  auto begin = static_cast<size_t>(start_[static_cast<size_t>(proc)]);
  auto end = static_cast<size_t>(start_[static_cast<size_t>(proc) + 1]);
  return std::span<const int>(callers_).subspan(begin, end - begin);
}

}  // namespace qm

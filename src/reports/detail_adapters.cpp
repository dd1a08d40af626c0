/*
 * Answers who calls a procedure and where an identifier is used by scanning the full tables on
 * every call.
 */
#include "reports/detail_adapters.h"

#include "platform/ansi_text.h"
#include "project/file_table.h"
#include "reports/detail_lists.h"

namespace qm {

std::vector<int> DetailCallersOf(const Context& ctx, int proc) {
  std::vector<int> callers;
  for (int p = 1; p <= ctx.ProcCount(); ++p) {
    const ProcRecord& r = ctx.procs[p];
    // A caller whose list holds proc twice is returned twice, as the loop does not stop at a
    // match.
    for (int i = 1; i <= r.CalleeCount && i <= kMaxCallees; ++i)
      if (r.Callees[static_cast<size_t>(i)] == proc) callers.push_back(p);
  }
  return callers;
}

std::vector<ListItem> IdentReferenceItems(const Context& ctx, int ident) {
  std::vector<ListItem> items;
  for (int i = 1; i <= ctx.identRefs.Count(); ++i) {
    const IdentRef& ref = ctx.identRefs[i];
    if (ref.IsLocal || ref.IdentIndex != ident) continue;
    // A use without a valid procedure has no name to show, so it gets no item.
    if (ref.ProcIndex < 1 || ref.ProcIndex > ctx.ProcCount()) continue;
    const ProcRecord& proc = ctx.procs[ref.ProcIndex];
    items.push_back({std::string(TrimBlanks(proc.Name)) + " [" + FileDisplayName(ctx, proc.FileIndex) +
                         "]" + (ref.IsReference ? " (Reference)" : " (Assignment)"),
                     ref.ProcIndex});
  }
  return items;
}

}  // namespace qm

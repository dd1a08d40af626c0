/*
 * Records identifier uses in two places, the counters on each identifier and the capped reference
 * table. The single-use function passes a span of one to the batch function.
 */
#include "model/table_limits.h"
#include "xref/ident_uses.h"

#include <algorithm>

namespace qm {

void AddIdentUse(Context& ctx, int proc, bool isLocal, int ident, bool isReference) {
  const IdentRef use{proc, isLocal, ident, isReference};
  AddIdentUses(ctx, std::span<const IdentRef>(&use, 1));
}

void AddIdentUses(Context& ctx, std::span<const IdentRef> uses) {
  // Counting comes before the cut to the table's room, so the dead tests stay right even when
  // entries are dropped.
  for (const IdentRef& use : uses) {
    Table<IdentRecord>& table = use.IsLocal ? ctx.locals : ctx.idents;
    if (use.IdentIndex >= 1 && use.IdentIndex <= table.Count()) {
      IdentRecord& r = table[use.IdentIndex];
      (use.IsReference ? r.RefCount : r.AssignCount) += 1;
    }
  }
  Table<IdentRef>& refs = ctx.identRefs;
  // The clamp to zero keeps a table already over its limit from turning into a huge unsigned room.
  const size_t room = static_cast<size_t>(std::max(0, TableLimit(ctx, kMaxIdentRefs) - refs.Count()));
  const size_t kept = std::min(uses.size(), room);
  refs.Append(uses.begin(), uses.begin() + static_cast<std::ptrdiff_t>(kept));
  if (kept == uses.size() || ctx.run.identRefMessageShown) return;
  ctx.run.identRefMessageShown = true;
  if (ctx.svc.dialogs)
    ctx.svc.dialogs->MessageBox(kIdentRefsFullMessage, "Out of memory", MessageIcon::Exclamation,
                                MessageButtons::Ok);
}

}  // namespace qm

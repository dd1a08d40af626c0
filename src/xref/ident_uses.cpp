#include "model/table_limits.h"
#include "xref/ident_uses.h"

#include <algorithm>

namespace qm {

void AddIdentUse(Context& ctx, int proc, bool isLocal, int ident, bool isReference) {
  Table<IdentRecord>& table = isLocal ? ctx.locals : ctx.idents;
  if (ident >= 1 && ident <= table.Count()) {
    IdentRecord& r = table[ident];
    (isReference ? r.RefCount : r.AssignCount) += 1;
  }
  Table<IdentRef>& refs = ctx.identRefs;
  const int limit = TableLimit(ctx, kMaxIdentRefs);
  if (refs.Count() >= limit) {
    if (!ctx.run.identRefMessageShown) {
      ctx.run.identRefMessageShown = true;
      if (ctx.svc.dialogs)
        ctx.svc.dialogs->MessageBox(kIdentRefsFullMessage, "Out of memory", MessageIcon::Exclamation,
                                    MessageButtons::Ok);
    }
    return;
  }
  refs.Append(IdentRef{proc, isLocal, ident, isReference});
}

}  // namespace qm

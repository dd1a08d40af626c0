/*
 * Turns decision counts into final complexity in place, so a second run would add one again.
 */
#include "reports/complexity.h"

namespace qm {

void FinishComplexity(Context& ctx) {
  for (int i = 1; i <= ctx.ProcCount(); ++i) {
    ProcRecord& p = ctx.procs[i];
    p.Complexity = (p.IsDeclarations || p.IsDeclare) ? 0 : p.Complexity + 1;
  }
}

}  // namespace qm

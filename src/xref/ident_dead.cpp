/*
 * Judges an identifier purely by its reference and assignment counters, so both answers change as
 * uses are entered.
 */
#include "xref/ident_dead.h"

namespace qm {

bool IsIdentDead(const Context&, const IdentRecord& ident) {
  return ident.RefCount == 0 && (ident.AssignCount == 0 || ident.ParamKind != kByRefParameter);
}

bool IsUsedOnlyInAssignment(const IdentRecord& ident) {
  return ident.RefCount == 0 && ident.AssignCount > 0;
}

}  // namespace qm

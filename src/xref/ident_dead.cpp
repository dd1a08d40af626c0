// Stand-in body, kept until the liveness code provides this function.
#include "xref/ident_dead.h"

namespace qm {

bool IsIdentDead(const Context&, const IdentRecord& ident) {
  return ident.RefCount == 0 && (ident.AssignCount == 0 || ident.ParamKind != kByRefParameter);
}

}  // namespace qm

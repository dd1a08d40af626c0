// The dead test for variables, constants and parameters.
#pragma once

#include "project/context.h"

namespace qm {

// No reference, and either no assignment or not a ByRef parameter (assigning a ByRef
// parameter passes a value back to the caller).
bool IsIdentDead(const Context& ctx, const IdentRecord& ident);

}  // namespace qm

// The dead test for variables, constants and parameters, from their use counters.
#pragma once

#include "model/context.h"

namespace qm {

// Never read, and never assigned unless it is a ByRef parameter (whose assignment
// passes a value back to the caller). Final only once all files have been scanned.
bool IsIdentDead(const Context& ctx, const IdentRecord& ident);

// Assigned at least once but never read.
bool IsUsedOnlyInAssignment(const IdentRecord& ident);

}  // namespace qm

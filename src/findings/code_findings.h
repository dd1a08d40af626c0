// The findings about procedures and identifiers: dead code, needless globals, untyped
// variables, complex procedures and events never raised.
#pragma once

#include "findings/finding_builder.h"

namespace qm {

// Needs phase 1 for the untyped variables and phase 2 for everything else; what is not
// ready yet is not reported.
void CollectCodeFindings(const Context& ctx, FindingBuilder& out);

}  // namespace qm

// Cyclomatic complexity and loop nesting of every procedure.
#pragma once

#include "project/context.h"

namespace qm {

// Every procedure's complexity becomes 0 for a declarations section or a DLL
// procedure, otherwise its decision count plus one.
void FinishComplexity(Context& ctx);

}  // namespace qm

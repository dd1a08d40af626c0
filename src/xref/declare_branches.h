// Visual Basic 5/6: a Declare written once in each branch of an #If is one procedure to
// its callers, since either branch may be the one compiled.
#pragma once

#include "model/context.h"

namespace qm {

// After phase 2: a procedure that calls a DLL procedure also calls every other Declare
// of the same name in the same module, and its file uses that Declare's library, so no
// branch of the #If is dead while the name is called.
void EnterCallsOfDeclareBranches(Context& ctx);

}  // namespace qm

// Small texts that every report and view shares: how a procedure is titled.
#pragma once

#include <string>

#include "model/context.h"

namespace qm {

// The trimmed name, with " [Property Get]", " [Property Let]" or " [Property Set]"
// after it for a property procedure. Empty for an index outside the procedure table.
std::string ProcedureTitle(const Context& ctx, int procIndex);

}  // namespace qm

// The needless-globals report: public procedures, variables and constants used only
// inside the module that declares them, which could be private.
#pragma once

#include <vector>

#include "model/context.h"
#include "output/report_writer.h"

namespace qm {

void ReportNeedlessGlobals(const Context& ctx, ReportWriter& w);

// What the report lists, once phase 2 has finished: the procedure-table indexes of the
// live public procedures that no other file calls, and the non-local identifier indexes
// of the used globals that no procedure of another file uses.
std::vector<int> NeedlessGlobalProcedures(const Context& ctx);
std::vector<int> NeedlessGlobalIdentifiers(const Context& ctx);

}  // namespace qm

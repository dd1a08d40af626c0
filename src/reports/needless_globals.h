// The needless-globals report: public procedures, variables and constants used only
// inside the module that declares them, which could be private.
#pragma once

#include "model/context.h"
#include "output/report_writer.h"

namespace qm {

void ReportNeedlessGlobals(const Context& ctx, ReportWriter& w);

}  // namespace qm

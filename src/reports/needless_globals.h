// The needless-globals report: public procedures, variables and constants used only
// inside the module that declares them, which could be private.
#pragma once

#include "output/report_writer.h"
#include "project/context.h"

namespace qm {

void ReportNeedlessGlobals(const Context& ctx, ReportWriter& w);

}  // namespace qm

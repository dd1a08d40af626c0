// The local definitions list ("List local definitions"): every procedure's variables,
// constants and parameters, by file and procedure, with a mark on the unread ones.
#pragma once

#include "model/context.h"
#include "output/report_writer.h"

namespace qm {

void ReportLocalDefinitions(const Context& ctx, ReportWriter& w);

}  // namespace qm

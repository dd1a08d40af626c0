// The local definitions list ("List local definitions"): every procedure's variables,
// constants and parameters, by file and procedure, with a mark on the unread ones.
#pragma once

#include "output/report_writer.h"
#include "project/context.h"

namespace qm {

void ReportLocalDefinitions(const Context& ctx, ReportWriter& w);

}  // namespace qm

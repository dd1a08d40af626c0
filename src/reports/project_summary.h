// The project summary: counts of files, procedures and identifiers, size, closeness to
// the limits of the project's Visual Basic version, and the complexity histogram.
#pragma once

#include "output/report_writer.h"
#include "project/context.h"

namespace qm {

void ReportProjectSummary(const Context& ctx, ReportWriter& w);

}  // namespace qm

// The project summary: counts of files, procedures and identifiers, size, closeness to
// the limits of the project's Visual Basic version, and the complexity histogram.
#pragma once

#include "model/context.h"
#include "output/report_writer.h"

namespace qm {

void ReportProjectSummary(const Context& ctx, ReportWriter& w);

}  // namespace qm

// The report on one procedure: its comment block and both call sections, no title.
#pragma once

#include "model/context.h"
#include "output/report_writer.h"

namespace qm {

// Nothing happens for 0 (no procedure selected) or an index outside the table.
void ReportSingleProcedure(const Context& ctx, ReportWriter& w, int procIndex);

}  // namespace qm

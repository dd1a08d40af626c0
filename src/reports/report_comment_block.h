// The comment block of a procedure in a report: its leading comments and header line
// read from the source, or the Declare statement of a DLL procedure.
#pragma once

#include <cstdint>

#include "model/context.h"
#include "output/report_writer.h"
#include "symbols/procedure_table.h"

namespace qm {

// Prints what stands in the source from startPos (1-based) up to the procedure's first
// code line: comments and attributes as comment lines, the header in bold. A declarations
// section prints no code line. A file that cannot be read prints nothing.
void ReportCommentBlock(const Context& ctx, ReportWriter& w, int procIndex, std::int64_t startPos);

}  // namespace qm

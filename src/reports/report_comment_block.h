// The comment block of a procedure in a report: its leading comments and header line
// read from the source, or the Declare statement of a DLL procedure.
#pragma once

#include <cstdint>

#include "output/report_writer.h"
#include "project/context.h"

namespace qm {

// Prints what stands in the source from startPos (1-based) up to the procedure's first
// code line: comments and attributes as comment lines, the header in bold. A declarations
// section prints no code line. A file that cannot be read prints nothing.
void ReportCommentBlock(const Context& ctx, ReportWriter& w, int procIndex, std::int64_t startPos);

// The declare entry that a DLL procedure of the procedure table was copied from, in the
// order the declared procedures are appended after phase 1; 0 when there is none.
int DeclareOfProcedure(const Context& ctx, int procIndex);

}  // namespace qm

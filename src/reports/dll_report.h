// The DLL report: each library the project declares procedures from, the files that
// call into it, and each declared procedure with its declaring file, alias and state.
#pragma once

#include "model/context.h"
#include "output/report_writer.h"

namespace qm {

void ReportDlls(const Context& ctx, ReportWriter& w);

}  // namespace qm

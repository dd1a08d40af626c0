// The report on one file: its file section alone, without a title.
#pragma once

#include "model/context.h"
#include "output/report_writer.h"

namespace qm {

// Nothing happens for 0 (no file selected) or an index outside the file table.
void ReportSingleFile(const Context& ctx, ReportWriter& w, int fileIndex);

}  // namespace qm

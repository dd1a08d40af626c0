/*
 * Wraps one file section in BeginReport and EndReport, after an index check that leaves the writer
 * untouched.
 */
#include "reports/file_report.h"

#include "reports/report_sections.h"

namespace qm {

void ReportSingleFile(const Context& ctx, ReportWriter& w, int fileIndex) {
  if (fileIndex < 1 || fileIndex > ctx.FileCount()) return;
  w.BeginReport();
  ReportFileSection(ctx, w, fileIndex);
  w.EndReport();
}

}  // namespace qm

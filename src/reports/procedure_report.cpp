/*
 * Wraps one procedure's section, with default options, in a report after checking the index.
 */
#include "reports/procedure_report.h"

#include "reports/report_sections.h"

namespace qm {

void ReportSingleProcedure(const Context& ctx, ReportWriter& w, int procIndex) {
  if (procIndex < 1 || procIndex > ctx.ProcCount()) return;
  w.BeginReport();
  ReportProcedureSection(ctx, w, procIndex, ProcedureSectionOptions{});
  w.EndReport();
}

}  // namespace qm

/*
 * Walks the table of locals once and prints each declaration under headings that appear when the
 * file or procedure differs from the one before. Nothing is sorted, so a procedure whose locals
 * did not lie together would get its heading again.
 */
#include "reports/list_locals.h"

#include <string>

#include "reports/report_sections.h"
#include "symbols/declaration_text.h"
#include "symbols/fixed_text.h"

namespace qm {

void ReportLocalDefinitions(const Context& ctx, ReportWriter& w) {
  w.BeginReport();
  if (ctx.status.AnalysisState < kPhase1Finished) {
    w.ReportLine(kPhase1NotEndedLine);
    w.EndReport();
    return;
  }
  // Reference counts are final only after phase 2; until then nothing is marked.
  const bool marksKnown = ctx.status.AnalysisState >= kAnalysisComplete;
  if (!marksKnown) w.ReportLine(kPhase2NotEndedLine);
  int previousFile = 0;
  int previousProc = 0;
  for (int i = 1; i <= ctx.locals.Count(); ++i) {
    const IdentRecord& local = ctx.locals[i];
    int p = local.ProcIndex;
    // Without a valid procedure there is no file or heading to print under.
    if (p < 1 || p > ctx.ProcCount()) continue;
    int f = ctx.procs[p].FileIndex;
    if (f != previousFile) {
      w.ReportLine("-");
      w.ReportBoldLine(FileNameOnly(ctx, f));
      previousFile = f;
    }
    // A new file implies a new procedure, since f comes from p, so previousProc needs no reset.
    if (p != previousProc) {
      w.ReportBoldLine(ProcKindText(ctx, p) + " " + PaddedText(ctx.procs[p].Name, kNameLength));
      previousProc = p;
    }
    w.ReportPair(IdentDeclText(ctx, local), marksKnown && local.RefCount == 0 ? "Dead" : "");
  }
  w.EndReport();
}

}  // namespace qm

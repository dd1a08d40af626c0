#include "reports/call_tree_report.h"

#include "platform/ansi_text.h"
#include "project/file_names.h"
#include "project/file_table.h"
#include "reports/report_sections.h"

namespace qm {

namespace {

// Writes the tree of root; a truncated display takes no more lines, so the walk ends.
void ReportTree(Context& ctx, ReportWriter& w, int root, int caller) {
  WalkProcTree(ctx, root, caller, [&](const CallTreeNode& node) {
    w.ReportLine(CallTreeReportLine(ctx, node));
    return !w.OutputTruncated();
  });
}

bool Refused(const Context& ctx, const std::optional<TreeRefusal>& refusal) {
  if (!refusal) return false;
  if (ctx.svc.dialogs)
    ctx.svc.dialogs->MessageBox(refusal->text, "", refusal->icon, MessageButtons::Ok);
  return true;
}

}  // namespace

std::string CallTreeReportLine(const Context& ctx, const CallTreeNode& node) {
  const ProcRecord& proc = ctx.procs[node.proc];
  std::string line(static_cast<size_t>(node.depth) * static_cast<size_t>(node.depth + 1) / 2, ' ');
  line.append(static_cast<size_t>(node.depth) + 1, '-');
  line += ' ';
  line += TrimBlanks(proc.Name);
  if (node.recursive) line += kRecursiveMark;
  if (node.otherFile) line += " (" + FileNameOnly(ctx, proc.FileIndex) + ")";
  return line;
}

void ReportProcTreeAll(Context& ctx, ReportWriter& w) {
  ClearProcTreeFlags(ctx);
  w.BeginReport();
  w.ReportTitle("Call tree");
  // Without phase 2 there are no calls to follow.
  if (ctx.status.AnalysisState < kAnalysisComplete) w.ReportLine(kPhase2NotEndedLine);
  int previousFile = 0;
  for (int p = 1; p <= ctx.ProcCount() && !w.OutputTruncated(); ++p) {
    int f = ctx.procs[p].FileIndex;
    if (f != previousFile) {
      previousFile = f;
      w.ReportLine("");
      w.ReportLine(FileNameOnly(ctx, f));
    }
    ReportTree(ctx, w, p, p);
  }
  w.EndReport();
}

bool ReportProcTreeFile(Context& ctx, ReportWriter& w, int fileIndex) {
  if (Refused(ctx, CheckFileTree(ctx, fileIndex))) return false;
  if (fileIndex < 1 || fileIndex > ctx.FileCount()) return false;
  ClearProcTreeFlags(ctx);
  w.BeginReport();
  w.ReportTitle("Call tree");
  w.ReportBoldLine("File: " + FileDisplayName(ctx, fileIndex));
  int p = 1;
  while (p <= ctx.ProcCount() && ctx.procs[p].FileIndex != fileIndex) ++p;
  for (; p <= ctx.ProcCount() && ctx.procs[p].FileIndex == fileIndex && !w.OutputTruncated(); ++p)
    ReportTree(ctx, w, p, p);
  w.EndReport();
  return true;
}

bool ReportProcTreeSelected(Context& ctx, ReportWriter& w, int procIndex) {
  if (Refused(ctx, CheckAnalysisForTree(ctx))) return false;
  if (procIndex < 1 || procIndex > ctx.ProcCount()) return false;
  ClearProcTreeFlags(ctx);
  w.BeginReport();
  w.ReportTitle("Call tree");
  w.ReportBoldLine("Procedure: " + std::string(TrimBlanks(ctx.procs[procIndex].Name)));
  ReportTree(ctx, w, procIndex, 0);
  w.EndReport();
  return true;
}

}  // namespace qm

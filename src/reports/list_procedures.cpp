#include "reports/list_procedures.h"

#include <string>
#include <vector>

#include "project/file_table.h"
#include "reports/report_comment_block.h"
#include "reports/report_sections.h"
#include "xref/call_graph.h"

namespace qm {

void ReportProcedureList(const Context& ctx, ReportWriter& w, const ListProceduresOptions& options) {
  const CallerIndex callers(ctx);
  CommentSource source;
  std::vector<std::string> fileNames(static_cast<size_t>(ctx.FileCount()) + 1);
  for (int f = 1; f <= ctx.FileCount(); ++f) fileNames[static_cast<size_t>(f)] = FileNameOnly(ctx, f);
  ProcedureSectionOptions sections;
  sections.callerIndex = &callers;
  sections.fileNames = &fileNames;
  sections.commentSource = &source;
  sections.comments = options.comments;
  sections.callers = options.callingProcs;
  sections.callees = options.calledProcs;

  w.BeginReport();
  w.ReportTitle("Procedure list");
  w.ReportLine("");
  // Live flags exist only once phase 2 has finished; a choice between used and unused
  // procedures cannot be made before.
  const bool filtered = !(options.alive && options.dead);
  if (filtered && ctx.status.AnalysisState < kAnalysisComplete) {
    w.ReportLine(kPhase2NotEndedLine);
    w.EndReport();
    return;
  }
  // Only the comments are read from the sources: the files whose procedures print
  // them, in the order the list comes to them.
  auto printed = [&](const ProcRecord& proc) {
    return proc.FileIndex >= 1 && proc.FileIndex <= ctx.FileCount() && !proc.IsDeclarations &&
           ((options.alive && proc.IsLive) || (options.dead && !proc.IsLive));
  };
  if (options.comments && ctx.svc.fs) {
    std::vector<CommentSource::File> files;
    for (int p = 1; p <= ctx.ProcCount(); ++p) {
      const ProcRecord& proc = ctx.procs[p];
      if (!printed(proc) || proc.IsDeclare) continue;
      if (files.empty() || files.back().index != proc.FileIndex)
        files.push_back({proc.FileIndex, ctx.files[proc.FileIndex].Name, {}});
      files.back().blocks.push_back({p, proc.FilePos, proc.IsDeclarations});
    }
    source.ReadAhead(ctx, std::move(files), ctx.run.threads);
  }
  int headingFile = 0;
  for (int p = 1; p <= ctx.ProcCount(); ++p) {
    const ProcRecord& proc = ctx.procs[p];
    if (proc.FileIndex < 1 || proc.FileIndex > ctx.FileCount()) continue;
    // Declared DLL procedures have no declarations section: their library's heading
    // comes with the first of them.
    if (proc.IsDeclarations || proc.FileIndex != headingFile) {
      w.ReportLine("");
      if (headingFile != 0) w.ReportPageBreak();
      headingFile = proc.FileIndex;
      w.ReportHeading(FileDisplayName(ctx, proc.FileIndex), "");
      if (proc.IsDeclarations) continue;
    }
    if (printed(proc)) ReportProcedureSection(ctx, w, p, sections);
  }
  w.EndReport();
}

}  // namespace qm

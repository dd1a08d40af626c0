/*
 * Writes the parts of a report that describe one file or one procedure: heading, comment block,
 * declarations, dependencies, controls and calls. The two section functions print nothing for an
 * index outside their table. Declarations and controls in the file section depend on phase 1 of
 * the analysis being finished. The procedure section can read its source through a CommentSource
 * from the options, while the file section has its comment block read anew.
 */
#include "reports/report_sections.h"

#include "platform/ansi_text.h"
#include "project/file_names.h"
#include "project/file_table.h"
#include "reports/report_comment_block.h"
#include "symbols/declaration_text.h"
#include "symbols/global_index.h"

namespace qm {

std::string FileNameOnly(const Context& ctx, int fileIndex) {
  if (fileIndex < 1 || fileIndex > ctx.FileCount()) return {};
  return GetFileNameExt(ctx.files[fileIndex].Name, ctx.run.codePage);
}

std::vector<int> ModuleDeclarationsInNameOrder(const Context& ctx, int fileIndex) {
  // Sort copies that remember their table index, so that nothing else moves.
  Table<IdentRecord> copy;
  for (int i = 1; i <= ctx.idents.Count(); ++i) {
    if (ctx.idents[i].FileIndex != fileIndex) continue;
    copy.Append(ctx.idents[i]);
    copy.Last().SelfIndex = i;
  }
  SortIdentRecords(copy, 1, copy.Count());
  std::vector<int> order;
  // Two passes over the sorted copies put variables before constants and keep the sorted order
  // within both: constant A, variable B, constant C and variable D come out as B, D, A, C.
  for (bool constants : {false, true})
    for (int i = 1; i <= copy.Count(); ++i)
      if (copy[i].IsConst == constants) order.push_back(copy[i].SelfIndex);
  return order;
}

void ReportModuleDeclarations(const Context& ctx, ReportWriter& w, int fileIndex) {
  for (int i : ModuleDeclarationsInNameOrder(ctx, fileIndex))
    w.ReportLine(IdentDeclText(ctx, ctx.idents[i]));
}

namespace {

void ReportControls(const Context& ctx, ReportWriter& w, const FileRecord& f) {
  if (f.FirstControl < 1 || f.LastControl < f.FirstControl || f.LastControl > ctx.controls.Count())
    return;
  // The first control of the range gives the title line, so the loop below starts one after it. A
  // range of one control prints the title and a blank line.
  const ControlRecord& form = ctx.controls[f.FirstControl];
  w.ReportBoldLine("Controls on " + std::string(TrimBlanks(form.TypeName)) + " " +
                   std::string(TrimBlanks(form.Name)));
  for (int c = f.FirstControl + 1; c <= f.LastControl; ++c) {
    const ControlRecord& control = ctx.controls[c];
    // Level 1 gets no indent, level 2 four spaces and level 3 six.
    std::string indent(control.Level > 1 ? static_cast<size_t>(2 * control.Level) : 0, ' ');
    w.ReportLine(indent + "- " + std::string(TrimBlanks(control.TypeName)) + " " +
                 std::string(TrimBlanks(control.Name)));
  }
  w.ReportLine("");
}

}  // namespace

void ReportFileSection(const Context& ctx, ReportWriter& w, int fileIndex) {
  if (fileIndex < 1 || fileIndex > ctx.FileCount()) return;
  const FileRecord& f = ctx.files[fileIndex];
  w.ReportHeading(FileDisplayName(ctx, fileIndex), "");
  w.ReportBoldLine(f.Name + (f.IsBinary ? " (Binary)" : ""));
  if (!f.IsBasic && !f.IsLibrary) return;

  if (f.DeclProc >= 1 && f.DeclProc <= ctx.ProcCount())
    ReportCommentBlock(ctx, w, f.DeclProc, ctx.procs[f.DeclProc].FilePos);
  if (ctx.status.AnalysisState >= kPhase1Finished)
    ReportModuleDeclarations(ctx, w, fileIndex);
  else
    w.ReportLine(kPhase1NotEndedLine);
  w.ReportLine("");

  ReportFileDependencies(ctx, w, fileIndex);
  if (ctx.status.AnalysisState >= kPhase1Finished) ReportControls(ctx, w, f);
}

void ReportProcedureSection(const Context& ctx, ReportWriter& w, int procIndex,
                            const ProcedureSectionOptions& options) {
  if (procIndex < 1 || procIndex > ctx.ProcCount()) return;
  const ProcRecord& proc = ctx.procs[procIndex];
  // Decides on the blank line at the end. The title line written without comments leaves it false,
  // so procedures with neither comments nor calls to show follow one another without gaps.
  bool printed = false;
  if (options.comments) {
    ReportCommentBlock(ctx, w, procIndex, proc.FilePos, options.commentSource);
    printed = true;
  } else {
    w.ReportBoldLine((proc.IsFunction ? "Function " : "Sub ") + std::string(TrimBlanks(proc.Name)));
  }
  if (ReportProcedureCalls(ctx, w, procIndex, options)) printed = true;
  if (printed) w.ReportLine("");
}

}  // namespace qm

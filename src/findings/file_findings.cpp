/*
 * Walks the file table once in index order and adds a finding for each condition a file meets,
 * then checks the project as a whole. The analysis state gates the checks: binary files and a
 * missing title are reported in any state, Option Explicit and the icons wait for phase 1, unused
 * libraries for the complete analysis. Findings about the project go under file index 0.
 */
#include "findings/file_findings.h"

#include "platform/ansi_text.h"
#include "project/file_names.h"
#include "reports/problem_report.h"

namespace qm {

namespace {

std::string FileNameOf(const Context& ctx, int fileIndex) {
  return Quoted(GetFileNameExt(ctx.files[fileIndex].Name, ctx.run.codePage));
}

// A library nothing calls is reported at the first Declare statement that names it.
void UnusedLibrary(const Context& ctx, FindingBuilder& out, int library) {
  for (int d = 1; d <= ctx.declares.Count(); ++d) {
    const DeclareRecord& decl = ctx.declares[d];
    if (decl.Proc.FileIndex != library) continue;
    Finding& f = out.AtFile(RuleId::kUnusedLibrary, decl.DeclaringFile,
                            "No file calls the DLL " + FileNameOf(ctx, library));
    f.line = decl.Proc.StartLine < 1 ? 1 : decl.Proc.StartLine;
    f.lineInCode = true;
    // Goes into the fingerprint: two unused libraries declared in one module differ there by this
    // name alone.
    f.identifier = GetFileNameExt(ctx.files[library].Name, ctx.run.codePage);
    return;
  }
}

}  // namespace

void CollectFileFindings(Context& ctx, FindingBuilder& out) {
  const int state = ctx.status.AnalysisState;
  for (int f = 1; f <= ctx.files.Count(); ++f) {
    const FileRecord& file = ctx.files[f];
    if (file.IsBasic && file.IsBinary)
      out.AtFile(RuleId::kBinaryFile, f,
                 "File " + FileNameOf(ctx, f) + " is saved in binary form and cannot be analysed");
    // A binary file has its own finding above and gets no second one here.
    if (state >= kPhase1Finished && file.IsBasic && !file.IsBinary && !file.HasOptionExplicit)
      out.AtFile(RuleId::kNoOptionExplicit, f, "File " + FileNameOf(ctx, f) + " has no Option Explicit");
    if (state >= kPhase1Finished && file.IsForm && file.MinButton && FormLacksIcon(ctx, file))
      out.AtFile(RuleId::kFormWithoutIcon, f,
                 "Form " + Quoted(file.FormName) + " can be minimized but has no icon of its own");
    if (state >= kAnalysisComplete && file.IsLibrary && file.CalledByCount == 0)
      UnusedLibrary(ctx, out, f);
  }
  if (state >= kPhase1Finished && ProjectLacksExeIcon(ctx))
    out.AtFile(RuleId::kExeIconMissing, 0, "The project gives its executable no icon");
  if (!ctx.project.TitleGiven)
    out.AtFile(RuleId::kExeTitleMissing, 0, "The project file gives its executable no title");
}

}  // namespace qm

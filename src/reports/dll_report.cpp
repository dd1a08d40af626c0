#include "reports/dll_report.h"

#include <string>
#include <vector>

#include "model/table_limits.h"
#include "platform/ansi_text.h"
#include "project/file_names.h"
#include "reports/report_sections.h"

namespace qm {

namespace {

void ItalicLine(ReportWriter& w, std::string_view text) {
  w.SetReportItalic(true);
  w.ReportLine(text);
  w.SetReportItalic(false);
}

bool SameName(const Context& ctx, std::string_view a, std::string_view b) {
  return ctx.run.codePage.NamesEqual(TrimBlanks(a), TrimBlanks(b));
}

// The declarations of library L, in declaration order.
std::vector<int> DeclaresOf(const Context& ctx, int library) {
  std::vector<int> out;
  for (int d = 1; d <= ctx.declares.Count(); ++d)
    if (ctx.declares[d].Proc.FileIndex == library) out.push_back(d);
  return out;
}

void ReportLibrary(const Context& ctx, ReportWriter& w, int library, bool phase2) {
  const FileRecord& file = ctx.files[library];
  w.ReportHeading(FileNameOnly(ctx, library), "");
  if (phase2) {
    if (file.CalledByCount > 0) {
      w.ReportBoldLine("Called by the following files:");
      for (int u = 1; u <= file.CalledByCount && u <= TableLimit(ctx, kMaxCalledBy); ++u)
        w.ReportLine(FileNameOnly(ctx, file.CalledBy[static_cast<size_t>(u)]));
    } else {
      ItalicLine(w, "Dead");
    }
  }
  w.ReportLine("");
  w.SetReportBold(true);
  w.ReportPair("Procedures in this DLL", "Declared in file");
  w.SetReportBold(false);

  // Each declared procedure of the library is the copy of one Declare statement: the
  // n-th procedure of a name goes with the n-th declaration of that name, so a name
  // declared in several modules gives one entry per declaration.
  const std::vector<int> declares = DeclaresOf(ctx, library);
  std::vector<bool> taken(declares.size(), false);
  for (int p = 1; p <= ctx.procs.Count(); ++p) {
    const ProcRecord& proc = ctx.procs[p];
    if (!proc.IsDeclare || proc.FileIndex != library) continue;
    size_t k = 0;
    while (k < declares.size() &&
           (taken[k] || !SameName(ctx, ctx.declares[declares[k]].Proc.Name, proc.Name)))
      ++k;
    if (k == declares.size()) continue;
    taken[k] = true;
    const DeclareRecord& decl = ctx.declares[declares[k]];
    w.ReportPair(TrimBlanks(proc.Name), FileNameOnly(ctx, decl.DeclaringFile));
    // Exported names can differ from the Basic name in case alone, which matters.
    if (TrimBlanks(decl.EntryName) != TrimBlanks(proc.Name))
      w.ReportLine("  Alias " + std::string(TrimBlanks(decl.EntryName)));
    if (phase2 && !proc.IsLive) ItalicLine(w, "  Dead");
  }
}

}  // namespace

void ReportDlls(const Context& ctx, ReportWriter& w) {
  w.BeginReport();
  w.ReportTitle("DLL report");
  bool anyDeclared = false;
  for (int p = 1; p <= ctx.procs.Count() && !anyDeclared; ++p) anyDeclared = ctx.procs[p].IsDeclare;
  if (!anyDeclared) {
    w.ReportLine("");
    ItalicLine(w, "No DLL procedures declared in this project");
    w.EndReport();
    return;
  }
  const bool phase2 = ctx.status.AnalysisState >= kAnalysisComplete;
  if (!phase2) ItalicLine(w, "Analysis not complete yet, dependencies and 'dead state' not reported");
  w.ReportLine("");
  for (int f = 1; f <= ctx.files.Count(); ++f)
    if (ctx.files[f].IsLibrary) ReportLibrary(ctx, w, f, phase2);
  w.EndReport();
}

}  // namespace qm

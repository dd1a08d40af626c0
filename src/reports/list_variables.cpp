/*
 * Prints either the global identifiers by name, variables before constants, or the module-level
 * declarations under a heading for each file that has identifiers. Both lists need phase 1
 * finished; before that only the title and a notice appear.
 */
#include "reports/list_variables.h"

#include <string>
#include <vector>

#include "platform/ansi_text.h"
#include "reports/report_sections.h"
#include "symbols/global_index.h"

namespace qm {

namespace {

// The declaration as the heading already says it: name, bounds and type, or name and value.
std::string DeclarationWithoutScope(const IdentRecord& ident) {
  // Bounds holds the value of a constant: "Max" with "10" gives "Max = 10". A variable "Buf" with
  // bounds "(9)" and type "Byte" gives "Buf(9) As Byte".
  std::string text(TrimBlanks(ident.Name));
  if (ident.IsConst) return text + " = " + std::string(TrimBlanks(ident.Bounds));
  text += TrimBlanks(ident.Bounds);
  std::string_view type = TrimBlanks(ident.TypeName);
  if (!type.empty()) text += " As " + std::string(type);
  return text;
}

void GlobalsByName(const Context& ctx, ReportWriter& w) {
  w.ReportTitle("Global variables and constants");
  // References address identifiers by their table index, so the sort works on a copy.
  Table<IdentRecord> sorted = ctx.idents;
  SortIdentRecords(sorted, 1, sorted.Count());
  // Two passes over the same sorted copy keep name order in each half; a heading appears even when
  // nothing follows it.
  for (bool constants : {false, true}) {
    if (constants) w.ReportLine("");
    w.ReportHeading(constants ? "Global constants:" : "Global variables:", "");
    for (int i = 1; i <= sorted.Count(); ++i) {
      const IdentRecord& ident = sorted[i];
      if (ident.IsGlobal && ident.IsConst == constants)
        w.ReportPair(DeclarationWithoutScope(ident), FileNameOnly(ctx, ident.FileIndex));
    }
  }
}

void ModuleLevelByFile(const Context& ctx, ReportWriter& w) {
  w.ReportTitle("Variables and constants");
  // previous skips the rest of a run of one file, while printed stops a file that comes back
  // later: identifiers of files 1, 2, 1 give two sections, not three.
  std::vector<bool> printed(static_cast<size_t>(ctx.FileCount()) + 1, false);
  int previous = 0;
  for (int i = 1; i <= ctx.idents.Count(); ++i) {
    int f = ctx.idents[i].FileIndex;
    if (f == previous) continue;
    previous = f;
    if (f < 1 || f > ctx.FileCount() || printed[static_cast<size_t>(f)]) continue;
    printed[static_cast<size_t>(f)] = true;
    w.ReportLine("");
    w.ReportHeading("FILE: " + FileNameOnly(ctx, f), "");
    ReportModuleDeclarations(ctx, w, f);
  }
}

}  // namespace

void ReportVariableList(const Context& ctx, ReportWriter& w, const ListIdentsOptions& options) {
  w.BeginReport();
  bool byName = options.listType == ListIdentsOptions::Type::GlobalByName;
  if (ctx.status.AnalysisState < kPhase1Finished) {
    w.ReportTitle(byName ? "Global variables and constants" : "Variables and constants");
    w.ReportLine(kPhase1NotEndedLine);
  } else if (byName) {
    GlobalsByName(ctx, w);
  } else {
    ModuleLevelByFile(ctx, w);
  }
  w.EndReport();
}

}  // namespace qm

/*
 * Builds tab-separated rows for two list windows and writes one of the lists as a report. Rows
 * take their text from the identifier and procedure tables and carry the 1-based table index,
 * through which ReportIdentWindow gets back to the record. Status and complexity columns depend on
 * whether the analysis has finished. The caller has to pass the same filter to IdentWindowRows and
 * ReportIdentWindow, since the report words its heading from the filter but prints the rows it is
 * given.
 */
#include "reports/detail_lists.h"

#include "platform/ansi_text.h"
#include "project/file_table.h"
#include "reports/report_sections.h"
#include "symbols/declaration_text.h"
#include "symbols/global_index.h"

namespace qm {

namespace {

bool PhaseTwoDone(const Context& ctx) { return ctx.status.AnalysisState >= kAnalysisComplete; }

// Two blanks for each digit fewer than four, so that counts line up in a proportional font.
std::string AlignedCount(int n) {
  std::string digits = std::to_string(n);
  // 7 gets six blanks, 42 gets four, and 1234 or a longer number gets none.
  size_t pad = digits.size() < 4 ? 2 * (4 - digits.size()) : 0;
  return std::string(pad, ' ') + digits;
}

std::string ScopeText(const Context& ctx, const IdentRecord& ident) {
  // An event is part of its class's interface, whatever its module-level flags say, and
  // its declaration text says so too.
  if (ident.Kind == kEventIdent) return "Public Event ";
  std::string text;
  // From version 4 on the scope is spelled out either way; before that a module-level identifier
  // gets no scope word, so a module-level constant reads just "Const ".
  if (ctx.project.VbVersion >= 4)
    text = ident.IsGlobal ? "Public " : "Private ";
  else
    text = ident.IsGlobal ? "Global " : "";
  if (ident.IsConst) text += "Const ";
  return text;
}

bool Passes(const IdentRecord& ident, const IdentWindowFilter& filter) {
  // Each pair of switches is tested on its own and all three tests must pass, so switching off
  // both halves of a pair lists nothing.
  bool kind = ident.IsConst ? filter.constants : filter.variables;
  bool scope = ident.IsGlobal ? filter.global : filter.moduleLevel;
  bool state = ident.RefCount > 0 ? filter.live : filter.dead;
  return kind && scope && state;
}

ListRow IdentWindowRow(const Context& ctx, const IdentRecord& ident, int index) {
  std::string text(TrimBlanks(ident.Name));
  // A constant's Bounds holds its value, shown in the value column instead.
  if (!ident.IsConst) text += TrimBlanks(ident.Bounds);
  text += '\t';
  text += ScopeText(ctx, ident);
  text += '\t';
  std::string_view type = TrimBlanks(ident.TypeName);
  if (ident.IsConst) {
    // A typed constant (Visual Basic 4 on) shows both: "3 As eKilnState", not "3eKilnState".
    std::string_view value = TrimBlanks(ident.Bounds);
    text += value;
    // The joining word needs both parts: an untyped constant shows its value alone, one without a
    // value its type alone.
    if (!value.empty() && !type.empty()) text += " As ";
  }
  text += type;
  text += '\t';
  text += FileNameOnly(ctx, ident.FileIndex);
  return {text, index};
}

}  // namespace

std::vector<ListRow> FileIdentifierRows(const Context& ctx, int fileIndex) {
  std::vector<ListRow> rows;
  for (int i = 1; i <= ctx.idents.Count(); ++i) {
    const IdentRecord& ident = ctx.idents[i];
    if (ident.FileIndex != fileIndex) continue;
    // The order of the tests matters: before phase two the counts are not consulted, and an
    // identifier with no reference but two assignments reads "Assigned to", not "Dead".
    std::string status = !PhaseTwoDone(ctx)    ? "Wait..."
                         : ident.RefCount > 0  ? ""
                         : ident.AssignCount > 0 ? "Assigned to"
                                                 : "Dead";
    rows.push_back({std::string(TrimBlanks(ident.Name)) + "\t" + IdentDeclText(ctx, ident) + "\t" + status, i});
  }
  return rows;
}

std::vector<ListRow> FileProcedureRows(const Context& ctx, int fileIndex) {
  std::vector<ListRow> rows;
  if (fileIndex < 1 || fileIndex > ctx.FileCount()) return rows;
  const bool library = ctx.files[fileIndex].IsLibrary;
  // Collects a single run of adjacent procedures, so a file's procedures have to stand together in
  // the table.
  int p = 1;
  while (p <= ctx.ProcCount() && ctx.procs[p].FileIndex != fileIndex) ++p;
  for (; p <= ctx.ProcCount() && ctx.procs[p].FileIndex == fileIndex; ++p) {
    const ProcRecord& proc = ctx.procs[p];
    std::string text(TrimBlanks(proc.Name));
    text += '\t';
    if (!proc.IsDeclarations) text += ProcKindText(ctx, p);
    text += '\t';
    text += library ? std::string("N/A") : AlignedCount(proc.LineCount);
    if (!PhaseTwoDone(ctx)) {
      // Two placeholders fill the complexity and status columns, so a row has five columns in both
      // branches.
      text += "\tWait\tWait";
    } else {
      std::string complexity = proc.IsDeclarations ? ""
                               : proc.IsDeclare    ? "N/A"
                                                   : std::to_string(proc.Complexity);
      // A declarations section is never reported dead.
      bool dead = !proc.IsLive && !proc.IsDeclarations;
      text += "\t" + complexity + "\t" + (dead ? "Dead" : "");
    }
    rows.push_back({text, p});
  }
  return rows;
}

std::vector<ListRow> IdentWindowRows(const Context& ctx, const IdentWindowFilter& filter) {
  std::vector<ListRow> rows;
  if (filter.sortByName) {
    // Sorts a copy so that the project's table keeps its order. SelfIndex stores each record's
    // place before the sort, because the row must carry the table index, not the sorted position.
    Table<IdentRecord> sorted;
    for (int i = 1; i <= ctx.idents.Count(); ++i) {
      sorted.Append(ctx.idents[i]);
      sorted.Last().SelfIndex = i;
    }
    SortIdentRecords(sorted, 1, sorted.Count());
    for (int i = 1; i <= sorted.Count(); ++i)
      if (Passes(sorted[i], filter)) rows.push_back(IdentWindowRow(ctx, sorted[i], sorted[i].SelfIndex));
    return rows;
  }
  // Going through the files in number order groups the rows by file and keeps table order within
  // each; the price is one pass over all identifiers per file.
  for (int f = 1; f <= ctx.FileCount(); ++f)
    for (int i = 1; i <= ctx.idents.Count(); ++i)
      if (ctx.idents[i].FileIndex == f && Passes(ctx.idents[i], filter))
        rows.push_back(IdentWindowRow(ctx, ctx.idents[i], i));
  return rows;
}

std::string IdentWindowCountText(size_t rows) { return std::to_string(rows) + " listed"; }

void ReportIdentWindow(const Context& ctx, ReportWriter& w, const IdentWindowFilter& filter,
                       const std::vector<ListRow>& rows) {
  w.BeginReport();
  w.ReportTitle(filter.constants && filter.variables ? "Variables and constants"
                : filter.constants                   ? "Constants"
                                                     : "Variables");
  w.SetReportItalic(true);
  w.ReportLine(filter.global && filter.moduleLevel ? "Global and module-level definitions"
               : filter.global                     ? "Global definitions only"
                                                   : "Module-level definitions only");
  w.ReportLine(filter.live && filter.dead ? "Live and dead definitions"
               : filter.live              ? "Live definitions only"
                                          : "Dead definitions only");
  w.ReportLine(filter.sortByName ? "Sorted by name" : "Sorted by file");
  w.SetReportItalic(false);
  w.ReportLine("");
  for (const ListRow& row : rows) {
    // Keeps the lookup below inside the table; the count at the end is still that of the rows
    // passed in.
    if (row.index < 1 || row.index > ctx.idents.Count()) continue;
    const IdentRecord& ident = ctx.idents[row.index];
    std::string file = ident.FileIndex >= 1 && ident.FileIndex <= ctx.FileCount()
                           ? FileDisplayName(ctx, ident.FileIndex) : std::string();
    w.ReportPair(IdentDeclText(ctx, ident), file);
  }
  w.ReportLine("");
  w.ReportBoldLine(IdentWindowCountText(rows.size()));
  w.EndReport();
}

}  // namespace qm

/*
 * Selects identifiers by three pairs of switches, turns them into rows and prints a list of them.
 * Each row carries the identifier's position in the context's table, whatever the sort order. The
 * report takes such positions back and looks the records up again, so it must get the same
 * context, with its table unchanged since the rows were made.
 */
#include "reports/ident_list_filter.h"

#include "output/report_writer.h"
#include "platform/ansi_text.h"
#include "project/file_table.h"
#include "symbols/declaration_text.h"
#include "symbols/global_index.h"

namespace qm {

// Each pair of switches contributes the one that fits the identifier, and all three must be on.
// Turning off both switches of a pair therefore lets nothing pass.
bool IdentPasses(const IdentRecord& ident, const IdentFilter& filter) {
  bool kind = ident.IsConst ? filter.consts : filter.vars;
  bool scope = ident.IsGlobal ? filter.global : filter.moduleLevel;
  bool use = ident.RefCount > 0 ? filter.live : filter.dead;
  return kind && scope && use;
}

std::string IdentListText(const Context& ctx, const IdentRecord& ident) {
  bool vb4 = ctx.project.VbVersion >= 4;
  // From version 4 on the scope words are Public and Private; before that a global reads Global
  // and a module-level identifier has no scope word. A global constant of a version 3 project thus
  // gives "Global Const ".
  std::string scope = ident.IsGlobal ? (vb4 ? "Public " : "Global ") : (vb4 ? "Private " : "");
  if (ident.IsConst) scope += "Const ";
  // A constant keeps its value where a variable keeps its bounds.
  std::string name(TrimBlanks(ident.Name));
  std::string data(TrimBlanks(ident.TypeName));
  // For a constant, Bounds holds the value, which goes before the type; a variable's bounds follow
  // its name.
  if (ident.IsConst) data = std::string(TrimBlanks(ident.Bounds)) + data;
  else name += TrimBlanks(ident.Bounds);
  return name + "\t" + scope + "\t" + data + "\t" + FileNameOnly(ctx, ident.FileIndex);
}

std::vector<ListItem> IdentListItems(const Context& ctx, const IdentFilter& filter) {
  std::vector<ListItem> items;
  auto add = [&](const IdentRecord& ident, int index) {
    if (IdentPasses(ident, filter)) items.push_back({IdentListText(ctx, ident), index});
  };
  if (filter.sortByFile) {
    // Within a file the identifiers keep their table order. One whose FileIndex is not in the file
    // table is not listed.
    for (int f = 1; f <= ctx.FileCount(); ++f)
      for (int k = 1; k <= ctx.idents.Count(); ++k)
        if (ctx.idents[k].FileIndex == f) add(ctx.idents[k], k);
    return items;
  }
  // Sorting works on a copy, as positions in the context's table are what the rows refer to. After
  // the sort k is only a place in the copy, so SelfIndex supplies the row's index.
  Table<IdentRecord> sorted = ctx.idents;
  if (sorted.Count() > 1) SortIdentRecords(sorted, 1, sorted.Count());
  for (int k = 1; k <= sorted.Count(); ++k) add(sorted[k], sorted[k].SelfIndex);
  return items;
}

std::string IdentListCountText(size_t count) { return std::to_string(count) + " listed"; }

// The filter only chooses the heading lines here. The identifiers are printed as listed, in the
// given order, without being filtered again, and countText is printed as passed in.
void WriteIdentListReport(ReportWriter& writer, const Context& ctx, const IdentFilter& filter,
                          const std::vector<int>& listedIdents, const std::string& countText) {
  writer.BeginReport();
  writer.ReportTitle(filter.vars && filter.consts ? "Variables and constants"
                     : filter.consts              ? "Constants"
                                                  : "Variables");
  writer.SetReportItalic(true);
  writer.ReportLine(filter.global && filter.moduleLevel ? "Global and module-level definitions"
                    : filter.global                     ? "Global definitions only"
                                                        : "Module-level definitions only");
  writer.ReportLine(filter.live && filter.dead ? "Live and dead definitions"
                    : filter.live              ? "Live definitions only"
                                               : "Dead definitions only");
  writer.ReportLine(filter.sortByFile ? "Sorted by file" : "Sorted by name");
  writer.SetReportItalic(false);
  writer.ReportLine("");
  for (int k : listedIdents) {
    // Positions outside the identifier table are passed over.
    if (k < 1 || k > ctx.idents.Count()) continue;
    const IdentRecord& ident = ctx.idents[k];
    writer.ReportPair(IdentDeclText(ctx, ident), FileDisplayName(ctx, ident.FileIndex));
  }
  writer.ReportLine("");
  writer.ReportBoldLine(countText);
  writer.EndReport();
}

}  // namespace qm

/*
 * Builds list rows by scanning the procedure table in order, each row carrying its procedure index
 * as data. The complexity and loop lists share NumberedProcedures and differ only in the value
 * read and the minimum; the name search matches a pattern instead.
 */
#include "reports/proc_search.h"

#include "platform/ansi_text.h"
#include "project/file_table.h"
#include "reports/detail_window_texts.h"
#include "reports/report_sections.h"
#include "symbols/fixed_text.h"
#include "symbols/procedure_title.h"
#include "xref/like_pattern.h"

namespace qm {

namespace {

template <typename Value>
std::vector<ListRow> NumberedProcedures(const Context& ctx, Value value, int minimum) {
  std::vector<ListRow> items;
  for (int p = 1; p <= ctx.ProcCount(); ++p) {
    const ProcRecord& proc = ctx.procs[p];
    if (proc.IsDeclarations || proc.IsDeclare) continue;
    int n = value(proc);
    if (n < minimum) continue;
    std::string number = "   " + std::to_string(n);
    // Keeping the last three characters right-aligns the number: 12 becomes "   12" and then "
    // 12".
    number = number.substr(number.size() - 3);
    items.push_back({number + "\t" + std::string(TrimBlanks(proc.Name)) + " (" +
                         FileDisplayName(ctx, proc.FileIndex) + ")",
                     p});
  }
  return items;
}

}  // namespace

std::vector<ListRow> FindProcedureItems(const Context& ctx, std::string_view searchText) {
  const CodePage& codePage = ctx.run.codePage;
  // The added "*" makes this a search by beginning, so "get" finds "GetFile". It also has to
  // absorb the blanks that pad the stored name.
  std::string pattern = codePage.Lower(searchText) + "*";
  std::vector<ListRow> items;
  FileNamesForPerson files(ctx);
  for (int p = 1; p <= ctx.ProcCount(); ++p) {
    const ProcRecord& proc = ctx.procs[p];
    if (!LikeMatch(codePage.Lower(PaddedText(proc.Name, kNameLength)), pattern, codePage)) continue;
    items.push_back({ProcedureTitle(ctx, p) + "\t" + files.Of(proc.FileIndex), p});
  }
  return items;
}

std::vector<ListRow> ComplexProcedureItems(const Context& ctx) {
  return NumberedProcedures(ctx, [](const ProcRecord& p) { return p.Complexity; }, 10);
}

std::vector<ListRow> NestedLoopItems(const Context& ctx) {
  return NumberedProcedures(ctx, [](const ProcRecord& p) { return static_cast<int>(p.MaxLoopDepth); }, 2);
}

}  // namespace qm

// The rows of the lists in the file details window and in the variable and constant
// window, and the report of the latter. Each row carries its record index.
#pragma once

#include <string>
#include <vector>

#include "model/context.h"
#include "output/report_writer.h"

namespace qm {

struct ListRow {
  std::string text;  // columns separated by TAB
  int index = 0;     // identifier or procedure index
};

// File details: the file's non-local identifiers (name, declaration, status) and its
// procedures (name, kind, line count, complexity, status), in table order.
std::vector<ListRow> FileIdentifierRows(const Context& ctx, int fileIndex);
std::vector<ListRow> FileProcedureRows(const Context& ctx, int fileIndex);

// The filters of the variable and constant window; the window owns them.
struct IdentWindowFilter {
  bool constants = true;
  bool variables = true;
  bool global = true;
  bool moduleLevel = true;
  bool live = true;  // referenced at least once
  bool dead = true;  // never referenced, even when assigned
  bool sortByName = true;  // else by file
};

// The rows of IdentList; the count label reads CountText(rows.size()).
std::vector<ListRow> IdentWindowRows(const Context& ctx, const IdentWindowFilter& filter);
std::string IdentWindowCountText(size_t rows);
// The window's "&Report" over the rows it shows.
void ReportIdentWindow(const Context& ctx, ReportWriter& w, const IdentWindowFilter& filter,
                       const std::vector<ListRow>& rows);

}  // namespace qm

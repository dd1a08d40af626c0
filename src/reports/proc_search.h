// The searches behind the procedure lists of the Find dialog and of the complexity
// and nested-loop windows.
#pragma once

#include <string_view>
#include <vector>

#include "model/context.h"
#include "reports/detail_lists.h"

namespace qm {

// Every procedure whose stored name (blank-padded to 64, lower case) is Like the
// search text in lower case followed by "*": title, TAB, file name; data the index.
std::vector<ListRow> FindProcedureItems(const Context& ctx, std::string_view searchText);

// Procedures (no declarations sections, no DLL procedures) with complexity 10 or
// more: the number right-aligned in 3, TAB, name, " (", file display name, ")".
std::vector<ListRow> ComplexProcedureItems(const Context& ctx);
// The same for a maximum loop depth of 2 or more.
std::vector<ListRow> NestedLoopItems(const Context& ctx);

}  // namespace qm

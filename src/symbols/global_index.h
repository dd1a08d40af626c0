// The sorted global indexes: the quicksorts that order them and the power-of-two binary
// searches over them. Which of two same-named entries a search finds depends on both.
#pragma once

#include <string_view>

#include "model/context.h"

namespace qm {

// Rebuilds the global identifier index from the global non-local identifiers, sorted.
void SortGlobalIdents(Context& ctx);
// Sorts entries lo..hi of a table of identifier records by Name (median-of-three
// quicksort); also used by the reports on copies of the identifier tables.
void SortIdentRecords(Table<IdentRecord>& table, int lo, int hi);
// Sorts the global procedure index by Name, letting events run at every partition.
void SortGlobalProcs(Context& ctx);

// The non-local index (SelfIndex) of a global identifier named name; 0 when not found.
int FindGlobalIdentifier(const Context& ctx, std::string_view name);
// The procedure index of an entry of the global procedure index; 0 when not found.
int FindGlobalProcedure(const Context& ctx, std::string_view name);

}  // namespace qm

// Stand-ins for what the reference pass will provide: the callers of a procedure and
// the uses of a non-local identifier. Replace with the real calls once they exist.
#pragma once

#include <vector>

#include "project/context.h"

namespace qm {

struct ListItem;

// ADAPTER: the procedures whose callee list holds proc, in table order.
std::vector<int> DetailCallersOf(const Context& ctx, int proc);

// ADAPTER: the recorded uses of non-local identifier ident, in reference-table order:
// "NAME [file] (Assignment)" or "(Reference)", data the procedure index.
std::vector<ListItem> IdentReferenceItems(const Context& ctx, int ident);

}  // namespace qm

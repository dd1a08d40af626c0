// The identifier reference table: one entry per use of a variable, constant or
// parameter, and the use counters on the identifiers.
#pragma once

#include <span>

#include "model/context.h"
#include "model/ident_ref.h"

namespace qm {

inline constexpr char kIdentRefsFullMessage[] =
    "Identifier reference table exhausted (>32767 identifiers). Analysis will be incomplete.";

// Counts one use on the identifier (an assignment, or with isReference a reference)
// and appends it to the table; once the table holds 32767 entries the use is only
// counted, and the first time a message says so.
void AddIdentUse(Context& ctx, int proc, bool isLocal, int ident, bool isReference);
// AddIdentUse for each of uses, in order.
void AddIdentUses(Context& ctx, std::span<const IdentRef> uses);

}  // namespace qm

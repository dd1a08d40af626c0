// The 16-bit limits of the design (50 callees, 200 file dependencies, 32 767 entries of
// a table) hold in Visual Basic 3/4 projects only: a Visual Basic 5/6 project's tables
// grow as far as memory allows, and no message announces a limit.
#pragma once

#include <limits>

#include "model/context.h"

namespace qm {

inline bool KeepsSixteenBitLimits(const Context& ctx) { return ctx.project.VbVersion < 5; }

// limit in a project that keeps the limits, else no limit at all.
inline int TableLimit(const Context& ctx, int limit) {
  return KeepsSixteenBitLimits(ctx) ? limit : std::numeric_limits<int>::max();
}

}  // namespace qm

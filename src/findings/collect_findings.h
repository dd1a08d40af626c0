// Every finding of an analysed project, in the order the outputs write them.
#pragma once

#include <functional>
#include <vector>

#include "findings/finding.h"
#include "model/context.h"

namespace qm {

// The findings of the rules the problem, needless-globals and DLL reports are made of,
// sorted by file-table order (the project file first), then line, then rule; lines are
// still counted in code lines (see Finding::lineInCode). The code findings, which read
// the tables only, are made first; then beforeFiles is called (when given), and the
// findings about files are made, which may read them.
std::vector<Finding> CollectFindings(Context& ctx, const std::function<void()>& beforeFiles = nullptr);

}  // namespace qm

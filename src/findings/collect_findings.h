// Every finding of an analysed project, in the order the outputs write them.
#pragma once

#include <functional>
#include <vector>

#include "findings/finding.h"
#include "findings/helper_threads.h"
#include "model/context.h"

namespace qm {

// Whether a finding is kept; it may finish the finding on the way. Called on several
// threads at once, for different findings.
using FindingFilter = std::function<bool(Finding& f)>;

// The findings of the rules the problem, needless-globals and DLL reports are made of,
// sorted by file-table order (the project file first), then line, then rule; lines are
// still counted in code lines (see Finding::lineInCode). Those that keep refuses are
// left out (none when it is empty). What reads the tables only is done first; then
// beforeFiles is called (when given), and the findings about files are made, which may
// read them. The files are looked at on the caller's thread and helpers more; the order
// does not depend on how many.
std::vector<Finding> CollectFindings(Context& ctx, const FindingFilter& keep = nullptr,
                                     const std::function<void()>& beforeFiles = nullptr,
                                     int helpers = FindingHelpers());

}  // namespace qm

// Every finding of an analysed project, in the order the outputs write them.
#pragma once

#include <functional>
#include <vector>

#include "findings/finding.h"
#include "model/context.h"
#include "output/helper_threads.h"

namespace qm {

// Whether a finding is kept; it may finish the finding on the way. Called on several
// threads at once, for different findings.
using FindingFilter = std::function<bool(Finding& f)>;

// The findings of the rules the problem, needless-globals and DLL reports are made of,
// sorted by file-table order (the project file first), then line, then rule; lines are
// still counted in code lines (see Finding::lineInCode). Those that keep refuses are
// left out (none when it is empty). Most of what reads the tables only is done first;
// then beforeFiles is called (when given) and the findings about files are made, which
// may read them, while the rest of the tables is looked at on other threads. The files
// are looked at on the caller's thread and helpers more; the order does not depend on
// how many.
FindingList CollectFindings(Context& ctx, const FindingFilter& keep = nullptr,
                            const std::function<void()>& beforeFiles = nullptr, int helpers = HelperThreadCount());

// Told that the findings [begin, end) are made, all before them too: on one thread at a
// time, before any finding after them is put in the list.
using FindingsMade = std::function<void(size_t begin, size_t end)>;
// The same into an empty list, which another thread may read up to the end that made
// has been told while the rest is made: what is in the list never moves.
void CollectFindings(Context& ctx, FindingList& into, const FindingFilter& keep,
                     const std::function<void()>& beforeFiles, const FindingsMade& made,
                     int helpers = HelperThreadCount());

}  // namespace qm

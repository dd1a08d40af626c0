// The threads that the outputs of an analysed project (its findings, its model) are made
// and written on besides the caller's: the analysis' threads are done by then, and its
// --threads says how many prepare the files.
#pragma once

#include <functional>

namespace qm {

// The process's cores less the caller's, at most 3: a large project's findings are made
// in a few milliseconds, and more threads than that only waited for each other.
int HelperThreadCount();

// Runs job(0) to job(parts - 1), on the caller's thread and at most helpers more, and
// returns when all have returned. An exception of a job is thrown again here, once the
// others are done.
void RunInParts(int parts, int helpers, const std::function<void(int part)>& job);

}  // namespace qm

// The hypertext view's history: the last 50 procedures shown, kept in a ring.
#pragma once

#include <array>

namespace qm {

inline constexpr int kHypertextHistorySlots = 50;

// Slots 1..50 hold procedure indexes (0 = empty); position is the current slot.
struct HypertextHistory {
  std::array<int, kHypertextHistorySlots + 1> procs{};
  int position = 1;
};

// Every slot empty, position 1 (another project was opened).
void ClearHistory(HypertextHistory& history);
// Unless the current slot already holds proc, moves to the next slot (after 50 comes 1,
// overwriting the oldest) and stores proc there.
void RecordInHistory(HypertextHistory& history, int proc);
// "Go back": the procedure of the previous slot (before 1 comes 50), emptying the current
// slot and moving there; 0 and no change when the previous slot is empty.
int StepBackInHistory(HypertextHistory& history);

}  // namespace qm

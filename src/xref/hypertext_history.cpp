/*
 * Keeps a ring of visited procedures in which going back erases the slot it leaves, so the way
 * back ends at an empty slot.
 */
#include "xref/hypertext_history.h"

#include <cstddef>

namespace qm {

void ClearHistory(HypertextHistory& history) {
  history.procs.fill(0);
  history.position = 1;
}

void RecordInHistory(HypertextHistory& history, int proc) {
  if (history.procs[static_cast<std::size_t>(history.position)] == proc) return;
  // The modulo comes before the increment to skip slot 0: 49 gives 50, and 50 gives 1.
  history.position = history.position % kHypertextHistorySlots + 1;
  history.procs[static_cast<std::size_t>(history.position)] = proc;
}

int StepBackInHistory(HypertextHistory& history) {
  int previous = history.position == 1 ? kHypertextHistorySlots : history.position - 1;
  int proc = history.procs[static_cast<std::size_t>(previous)];
  if (proc == 0) return 0;
  history.procs[static_cast<std::size_t>(history.position)] = 0;
  history.position = previous;
  return proc;
}

}  // namespace qm

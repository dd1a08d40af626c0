/*
 * Asks the scheduler for the calling thread's mask; hardware_concurrency, which may return 0 for
 * unknown, is the fallback.
 */
#include "platform/available_cores.h"

#include <sched.h>

#include <thread>

namespace qm {

int AvailableCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) {
    int cores = CPU_COUNT(&set);
    if (cores > 0) return cores;
  }
  unsigned machine = std::thread::hardware_concurrency();
  return machine > 0 ? static_cast<int>(machine) : 1;
}

}  // namespace qm

// How many cores this process may run on.
#pragma once

namespace qm {

// The cores of the process's CPU affinity mask (which containers and `taskset` narrow),
// else the machine's; at least 1.
int AvailableCores();

}  // namespace qm

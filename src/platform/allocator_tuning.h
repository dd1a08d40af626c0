// Allocator settings for a process that builds large tables and keeps them to the end.
#pragma once

namespace qm {

// Keeps freed memory in the process instead of handing it back to the system at once.
// The tables grow by doubling, and every block given back and asked for again costs a
// page fault per page: on a large project that was a tenth of the analysis time.
void TuneAllocatorForLargeTables();

}  // namespace qm

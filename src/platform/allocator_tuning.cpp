#include "platform/allocator_tuning.h"

#include <cstdlib>  // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace qm {

void TuneAllocatorForLargeTables() {
#if defined(__GLIBC__)
  // Blocks up to 32 MB (the most glibc allows) come from the heap, where a freed table
  // is reused by the next one instead of being unmapped; the heap top is trimmed only
  // past 256 MB free.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  mallopt(M_TOP_PAD, 4 << 20);
#endif
}

}  // namespace qm

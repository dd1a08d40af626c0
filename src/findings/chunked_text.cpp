#include "findings/chunked_text.h"

#include <algorithm>

namespace qm {

// One thread does it all: formatting on a few threads handed the chunks over to the
// writer so often that on a busy machine the waits for each other cost more than the
// threads saved.
bool WriteInChunks(size_t count, size_t itemsPerChunk, const RangeFormatter& format, const TextWriter& write) {
  const size_t perChunk = std::max<size_t>(itemsPerChunk, 1);
  std::string chunk;
  for (size_t begin = 0; begin < count; begin += perChunk) {
    chunk.clear();
    format(begin, std::min(begin + perChunk, count), chunk);
    if (!write(chunk)) return false;
  }
  return true;
}

TextWriter AppendingTo(std::string& out) {
  return [&out](std::string_view piece) {
    out += piece;
    return true;
  };
}

}  // namespace qm

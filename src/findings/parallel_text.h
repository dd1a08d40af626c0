// Text made of many independent pieces, written by a few threads at once: a large
// project's findings take longer to write out than to find.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace qm {

// Calls write(begin, end, piece) for consecutive ranges of [0, count), each on its own
// thread when count is large, and appends the pieces to out in order. bytesPerItem is
// a guess of the text of one item, so that the strings seldom grow.
void AppendInParallel(std::string& out, size_t count, size_t bytesPerItem,
                      const std::function<void(size_t begin, size_t end, std::string& piece)>& write);

}  // namespace qm

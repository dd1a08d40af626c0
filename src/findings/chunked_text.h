// Text made of many independent pieces, written out a chunk at a time as it is made: a
// large project's findings are megabytes of text, which never have to be held whole.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace qm {

// Takes the next piece of the text, in order; false when it could not be written.
using TextWriter = std::function<bool(std::string_view piece)>;
// Appends the text of items [begin, end) to chunk.
using RangeFormatter = std::function<void(size_t begin, size_t end, std::string& chunk)>;

// Formats [0, count) in consecutive chunks of itemsPerChunk items (the last may be
// shorter) into one buffer used over and over, and hands each chunk to write in turn.
// False as soon as write returns false; nothing more is formatted or written.
bool WriteInChunks(size_t count, size_t itemsPerChunk, const RangeFormatter& format, const TextWriter& write);

// Findings in one chunk of an output: a chunk of the largest (SARIF) is some 100 KB.
inline constexpr size_t kFindingsPerChunk = 256;

// A writer that appends the pieces to out.
TextWriter AppendingTo(std::string& out);

}  // namespace qm

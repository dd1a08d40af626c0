// Text made of many independent pieces, written out a chunk at a time as it is made: a
// large project's findings or model are megabytes of text, which never have to be held
// whole.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "output/helper_threads.h"

namespace qm {

// Takes the next piece of the text, in order; false when it could not be written.
using TextWriter = std::function<bool(std::string_view piece)>;
// Appends the text of items [begin, end) to chunk. Called for different ranges at the
// same time when chunks are made on several threads.
using RangeFormatter = std::function<void(size_t begin, size_t end, std::string& chunk)>;

// How many items there are to format so far: waits until at least wanted are there or
// all are, returns how many are then and sets all when that is all of them.
using ItemsReady = std::function<size_t(size_t wanted, bool& all)>;

// Formats [0, count) in consecutive chunks of itemsPerChunk items (the first three, an
// eighth, a quarter and a half of that, and the last shorter) and hands each chunk to
// write in turn, on the caller's thread. With helpers,
// that many threads format the chunks ahead of the one being written, a few at most, so
// that the text in memory stays a few chunks long; the caller formats too when the next
// chunk is not taken. False as soon as write returns false; no chunk is written after.
bool WriteInChunks(size_t count, size_t itemsPerChunk, const RangeFormatter& format, const TextWriter& write,
                   int helpers = HelperThreadCount());
// The same for items made while they are written: a chunk is formatted once ready says
// its items are there, and the last one ends where ready says all end.
bool WriteInChunks(const ItemsReady& ready, size_t itemsPerChunk, const RangeFormatter& format,
                   const TextWriter& write, int helpers = HelperThreadCount());

// A writer that appends the pieces to out.
TextWriter AppendingTo(std::string& out);

}  // namespace qm

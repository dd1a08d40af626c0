#include "output/chunked_text.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace qm {

namespace {

// The chunks being made and written: each chunk is taken by one thread, formatted into
// its slot of a small ring and written by the caller's thread in order. A chunk is taken
// only when its slot is free, i.e. the chunk a ring's length before it has been written.
// How many chunks there are is known once the items are all there: a chunk that begins
// past their end is the end of the text.
class ChunkRing {
 public:
  // With writerWaits, the writing thread formats only a chunk that no helper has taken:
  // while it formats one of its own, the chunk it is to write next may be ready and
  // wait, and writing is what the whole text waits for.
  ChunkRing(const ItemsReady& ready, size_t perChunk, size_t slots, const RangeFormatter& format,
            bool writerWaits)
      : ready_(ready), perChunk_(perChunk), format_(format), slots_(slots), writerWaits_(writerWaits) {}

  // Formats chunks until none is left to take (or the writing stopped).
  void Help() {
    std::unique_lock lock(mutex_);
    for (;;) {
      changed_.wait(lock, [&] { return stop_ || ended_ || next_ < written_ + slots_.size(); });
      if (stop_ || ended_) return;
      Make(next_++, lock);
    }
  }

  // Writes every chunk in order; while the next one to write is not ready, formats the
  // first one no thread has taken yet, as long as a slot is free.
  bool WriteAll(const TextWriter& write) {
    bool ok = true;
    for (size_t chunk = 0; ok; ++chunk) {
      Slot& slot = slots_[chunk % slots_.size()];
      {
        std::unique_lock lock(mutex_);
        while (!slot.ready && !stop_ && !ended_ && next_ < written_ + slots_.size() &&
               (!writerWaits_ || next_ == chunk))
          Make(next_++, lock);
        changed_.wait(lock, [&] { return slot.ready || failed_; });
        if (failed_) std::rethrow_exception(failed_);
        if (slot.past) break;
      }
      ok = write(slot.text);
      std::lock_guard lock(mutex_);
      slot.ready = false;
      written_ = chunk + 1;
      stop_ = !ok;
      changed_.notify_all();
    }
    return ok;
  }

  void Stop() {
    std::lock_guard lock(mutex_);
    stop_ = true;
    changed_.notify_all();
  }

 private:
  // Each on a cache line of its own: a thread formatting into one slot changes its
  // text's length with every piece, and would have the threads at the slots beside it
  // wait for the line they share.
  struct alignas(64) Slot {
    std::string text;  // kept from chunk to chunk, so that its memory is used again
    bool ready = false;
    bool past = false;  // the chunk begins past the items' end
  };

  // Formats chunk into its slot once its items are there, with the lock let go meanwhile.
  void Make(size_t chunk, std::unique_lock<std::mutex>& lock) {
    Slot& slot = slots_[chunk % slots_.size()];
    lock.unlock();
    std::exception_ptr failed;
    bool past = false;
    try {
      slot.text.clear();
      const size_t begin = Begin(chunk);
      bool all = false;
      const size_t there = ready_(Begin(chunk + 1), all);
      const size_t end = std::min(Begin(chunk + 1), there);
      past = begin >= end;  // ready waits for a whole chunk unless the items end first
      if (!past) format_(begin, end, slot.text);
    } catch (...) {
      failed = std::current_exception();
    }
    lock.lock();
    slot.ready = true;
    slot.past = past;
    if (past) ended_ = true;
    if (failed && !failed_) failed_ = failed;
    if (failed) stop_ = true;
    changed_.notify_all();
  }

  // Where chunk begins. The first chunks are smaller, so that the first text is written
  // early, while the rest is still being formatted: an eighth, a quarter and a half of a
  // chunk, then whole chunks.
  size_t Begin(size_t chunk) const {
    size_t begin = 0;
    for (size_t k = 0; k < std::min<size_t>(chunk, kRampChunks); ++k) begin += RampSize(k);
    return chunk > kRampChunks ? begin + (chunk - kRampChunks) * perChunk_ : begin;
  }
  size_t RampSize(size_t k) const { return std::max<size_t>(perChunk_ >> (kRampChunks - k), 1); }
  static constexpr size_t kRampChunks = 3;

  const ItemsReady& ready_;
  const size_t perChunk_;
  const RangeFormatter& format_;
  std::vector<Slot> slots_;
  std::mutex mutex_;
  std::condition_variable changed_;
  size_t next_ = 0;     // the first chunk no thread has taken
  size_t written_ = 0;  // chunks written
  bool ended_ = false;  // a chunk past the end has been found: none after it is taken
  bool stop_ = false;
  const bool writerWaits_;
  std::exception_ptr failed_;
};

}  // namespace

bool WriteInChunks(size_t count, size_t itemsPerChunk, const RangeFormatter& format, const TextWriter& write,
                   int helpers) {
  const ItemsReady ready = [count](size_t, bool& all) {
    all = true;
    return count;
  };
  return WriteInChunks(ready, itemsPerChunk, format, write, helpers);
}

bool WriteInChunks(const ItemsReady& ready, size_t itemsPerChunk, const RangeFormatter& format,
                   const TextWriter& write, int helpers) {
  const size_t perChunk = std::max<size_t>(itemsPerChunk, 1);
  size_t threads = static_cast<size_t>(std::max(helpers, 0));
  // Items all there already need no more helpers than there are chunks to make ahead of
  // the first.
  bool all = false;
  const size_t there = ready(0, all);
  if (all) {
    const size_t chunks = (there + perChunk - 1) / perChunk;
    threads = std::min(threads, chunks > 1 ? chunks - 1 : 0);
  }
  // Two slots more than threads: one being written, one made ahead by the caller or a
  // helper that finished first.
  // With two helpers or more there is enough formatting besides the writer's.
  ChunkRing ring(ready, perChunk, threads + 2, format, threads >= 2);
  std::vector<std::jthread> workers;
  workers.reserve(threads);
  for (size_t i = 0; i < threads; ++i) workers.emplace_back([&ring] { ring.Help(); });
  try {
    const bool ok = ring.WriteAll(write);
    ring.Stop();
    return ok;
  } catch (...) {
    ring.Stop();
    throw;
  }
}

TextWriter AppendingTo(std::string& out) {
  return [&out](std::string_view piece) {
    out += piece;
    return true;
  };
}

}  // namespace qm

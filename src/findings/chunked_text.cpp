#include "findings/chunked_text.h"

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
class ChunkRing {
 public:
  ChunkRing(size_t count, size_t perChunk, size_t slots, const RangeFormatter& format)
      : count_(count), perChunk_(perChunk), chunks_((count + perChunk - 1) / perChunk), format_(format),
        slots_(slots) {}

  // Formats chunks until none is left to take (or the writing stopped).
  void Help() {
    std::unique_lock lock(mutex_);
    for (;;) {
      changed_.wait(lock, [&] { return stop_ || next_ >= chunks_ || next_ < written_ + slots_.size(); });
      if (stop_ || next_ >= chunks_) return;
      Make(next_++, lock);
    }
  }

  // Writes every chunk in order, formatting those no helper has taken yet.
  bool WriteAll(const TextWriter& write) {
    bool ok = true;
    for (size_t chunk = 0; ok && chunk < chunks_; ++chunk) {
      Slot& slot = slots_[chunk % slots_.size()];
      {
        std::unique_lock lock(mutex_);
        if (next_ == chunk) Make(next_++, lock);
        changed_.wait(lock, [&] { return slot.ready || failed_; });
        if (failed_) std::rethrow_exception(failed_);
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
  struct Slot {
    std::string text;  // kept from chunk to chunk, so that its memory is used again
    bool ready = false;
  };

  // Formats chunk into its slot, with the lock let go meanwhile.
  void Make(size_t chunk, std::unique_lock<std::mutex>& lock) {
    Slot& slot = slots_[chunk % slots_.size()];
    lock.unlock();
    std::exception_ptr failed;
    try {
      slot.text.clear();
      const size_t begin = chunk * perChunk_;
      format_(begin, std::min(begin + perChunk_, count_), slot.text);
    } catch (...) {
      failed = std::current_exception();
    }
    lock.lock();
    slot.ready = true;
    if (failed && !failed_) failed_ = failed;
    if (failed) stop_ = true;
    changed_.notify_all();
  }

  const size_t count_, perChunk_, chunks_;
  const RangeFormatter& format_;
  std::vector<Slot> slots_;
  std::mutex mutex_;
  std::condition_variable changed_;
  size_t next_ = 0;     // the first chunk no thread has taken
  size_t written_ = 0;  // chunks written
  bool stop_ = false;
  std::exception_ptr failed_;
};

}  // namespace

bool WriteInChunks(size_t count, size_t itemsPerChunk, const RangeFormatter& format, const TextWriter& write,
                   int helpers) {
  const size_t perChunk = std::max<size_t>(itemsPerChunk, 1);
  const size_t chunks = (count + perChunk - 1) / perChunk;
  const size_t threads = std::min(static_cast<size_t>(std::max(helpers, 0)), chunks > 1 ? chunks - 1 : 0);
  // Two slots more than threads: one being written, one made ahead by the caller or a
  // helper that finished first.
  ChunkRing ring(count, perChunk, threads + 2, format);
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

#include "findings/parallel_text.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace qm {

namespace {

// Below this many items a thread costs more than it saves.
constexpr size_t kItemsPerThread = 2048;

bool WriteInTurn(size_t count, size_t perChunk, const RangeFormatter& format, const TextWriter& write) {
  std::string chunk;
  for (size_t begin = 0; begin < count; begin += perChunk) {
    chunk.clear();
    format(begin, std::min(begin + perChunk, count), chunk);
    if (!write(chunk)) return false;
  }
  return true;
}

// Workers take the chunks in order and format each into a slot of a ring of buffers;
// the calling thread writes the slots out in order and frees them for chunks further on.
class ChunkRing {
 public:
  ChunkRing(size_t count, size_t perChunk, size_t workers, const RangeFormatter& format)
      : count_(count), perChunk_(perChunk), chunks_((count + perChunk - 1) / perChunk),
        slots_(2 * workers), ready_(2 * workers, false), format_(format) {}

  void Work() {
    for (;;) {
      size_t chunk;
      {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return stop_ || next_ >= chunks_ || next_ < written_ + slots_.size(); });
        if (stop_ || next_ >= chunks_) return;
        chunk = next_++;
      }
      // The slot is free: the chunk that had it before was written, or the ring would
      // not have let this one be taken.
      std::string& text = slots_[chunk % slots_.size()];
      text.clear();
      const size_t begin = chunk * perChunk_;
      format_(begin, std::min(begin + perChunk_, count_), text);
      {
        std::lock_guard lock(mutex_);
        ready_[chunk % slots_.size()] = true;
      }
      changed_.notify_all();
    }
  }

  bool WriteOut(const TextWriter& write) {
    for (size_t chunk = 0; chunk < chunks_; ++chunk) {
      const size_t slot = chunk % slots_.size();
      {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return ready_[slot]; });
      }
      const bool ok = write(slots_[slot]);
      {
        std::lock_guard lock(mutex_);
        ready_[slot] = false;
        ++written_;
        stop_ = !ok;
      }
      changed_.notify_all();
      if (!ok) return false;
    }
    return true;
  }

 private:
  const size_t count_, perChunk_, chunks_;
  std::vector<std::string> slots_;
  std::vector<bool> ready_;  // by slot: formatted and not yet written
  const RangeFormatter& format_;
  std::mutex mutex_;
  std::condition_variable changed_;
  size_t next_ = 0;     // the next chunk to format
  size_t written_ = 0;  // chunks written
  bool stop_ = false;   // a write failed
};

}  // namespace

bool WriteInParallel(size_t count, size_t itemsPerChunk, const RangeFormatter& format,
                     const TextWriter& write) {
  const size_t perChunk = std::max<size_t>(itemsPerChunk, 1);
  const size_t workers = std::min<size_t>({std::max(std::thread::hardware_concurrency(), 1u), 4,
                                          count / kItemsPerThread});
  if (workers < 2) return WriteInTurn(count, perChunk, format, write);
  ChunkRing ring(count, perChunk, workers, format);
  std::vector<std::thread> threads;
  threads.reserve(workers);
  for (size_t t = 0; t < workers; ++t) threads.emplace_back([&ring] { ring.Work(); });
  const bool ok = ring.WriteOut(write);
  for (std::thread& thread : threads) thread.join();
  return ok;
}

TextWriter AppendingTo(std::string& out) {
  return [&out](std::string_view piece) {
    out += piece;
    return true;
  };
}

}  // namespace qm

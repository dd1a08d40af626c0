// Work on the files of a project that can be done on several threads at once, handed
// back in file order. The analysis prepares each file on worker threads (reading,
// splitting, resolving: nothing that writes the tables) and merges the results into the
// tables one file after the other on its own thread, so every index, count and limit
// comes out exactly as a run on one thread makes it.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace qm {

// Merging the files stays on one thread and takes a good part of a file's work, so more
// workers than this only wait, and compete for the cores, the caches and the allocator:
// on a 15-core machine both phases took longer with 8 or 15 workers than with 4.
inline constexpr int kMostUsefulFileWorkers = 4;

template <typename Result>
class OrderedFileWork {
 public:
  // Runs prepare(i) for i = 1..count on up to `threads` worker threads (at most
  // kMostUsefulFileWorkers), kFilesAheadPerThread files per worker ahead of the last
  // Take at most, so that the results waiting to be merged stay few. With threads <= 1
  // no thread is started and Take runs prepare itself: the sequential path.
  OrderedFileWork(int count, int threads, std::function<Result(int)> prepare)
      : count_(count), prepare_(std::move(prepare)) {
    if (threads <= 1 || count <= 1) return;
    const int workers = std::min({threads, count, kMostUsefulFileWorkers});
    window_ = kFilesAheadPerThread * workers;
    slots_.resize(static_cast<size_t>(window_));
    workers_.reserve(static_cast<size_t>(workers));
    for (int w = 0; w < workers; ++w) workers_.emplace_back([this] { Work(); });
  }

  ~OrderedFileWork() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    changed_.notify_all();
    for (std::thread& worker : workers_) worker.join();
  }

  OrderedFileWork(const OrderedFileWork&) = delete;
  OrderedFileWork& operator=(const OrderedFileWork&) = delete;

  // The result of file i, waiting for it when no worker has finished it yet; what
  // prepare(i) threw is thrown here, on the caller's thread. Files are taken in
  // order; files skipped over are dropped. Taking the same file again (a retry after
  // an error) or one out of order runs prepare(i) on the caller's thread.
  Result Take(int i) {
    if (workers_.empty() || i <= taken_ || i > count_) return prepare_(i);
    std::unique_lock<std::mutex> lock(mutex_);
    // Files between the last one taken and i are not wanted: release their slots.
    // A file counts as taken only once its slot is free: workers may then fill the slot
    // with the file a window further on.
    while (taken_ < i - 1) {
      const int next = taken_ + 1;
      Slot& skipped = SlotOf(next);
      changed_.wait(lock, [&] { return skipped.done && skipped.file == next; });
      skipped = Slot{};
      ++taken_;
      changed_.notify_all();
    }
    Slot& slot = SlotOf(i);
    changed_.wait(lock, [&] { return slot.done && slot.file == i; });
    Slot ready = std::move(slot);
    slot = Slot{};
    taken_ = i;
    lock.unlock();
    changed_.notify_all();  // a worker may wait for this slot to come free
    if (ready.error) std::rethrow_exception(ready.error);
    return std::move(*ready.result);
  }

 private:
  static constexpr int kFilesAheadPerThread = 4;

  struct Slot {
    int file = 0;  // which of the files that share this slot it holds
    bool done = false;
    std::optional<Result> result;
    std::exception_ptr error;
  };

  Slot& SlotOf(int i) { return slots_[static_cast<size_t>(i % window_)]; }

  void Work() {
    for (;;) {
      int i = 0;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [&] { return stopping_ || next_ > count_ || next_ - taken_ <= window_; });
        if (stopping_ || next_ > count_) return;
        i = next_++;
      }
      Slot prepared;
      prepared.file = i;
      try {
        prepared.result.emplace(prepare_(i));
      } catch (...) {
        prepared.error = std::current_exception();
      }
      prepared.done = true;
      {
        std::lock_guard<std::mutex> lock(mutex_);
        SlotOf(i) = std::move(prepared);
      }
      changed_.notify_all();
    }
  }

  const int count_;
  const std::function<Result(int)> prepare_;
  int window_ = 0;
  std::vector<Slot> slots_;  // file i waits in slots_[i % window_]
  std::vector<std::thread> workers_;
  std::mutex mutex_;
  std::condition_variable changed_;
  int next_ = 1;   // the next file a worker takes up
  int taken_ = 0;  // the last file handed out (or skipped)
  bool stopping_ = false;
};

}  // namespace qm

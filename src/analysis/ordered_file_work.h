// Work on the files of a project that can be done on several threads at once, handed
// back in file order. The analysis prepares each file on worker threads (reading,
// splitting, resolving: nothing that writes the tables) and merges the results into the
// tables one file after the other on its own thread, so every index, count and limit
// comes out exactly as a run on one thread makes it.
#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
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
  // kMostUsefulFileWorkers), at most kFilesAheadPerThread files per worker ahead of the
  // last Take, so that the results waiting to be merged stay few. With threads <= 1 no
  // thread is started and Take runs prepare itself: the sequential path.
  OrderedFileWork(int count, int threads, std::function<Result(int)> prepare)
      : count_(count), prepare_(std::move(prepare)) {
    if (threads <= 1 || count <= 1) return;
    const int workers = std::min({threads, count, kMostUsefulFileWorkers});
    window_ = std::min(count, kFilesAheadPerThread * workers);
    slots_ = std::make_unique<Slot[]>(static_cast<size_t>(window_));
    // File f goes into slot f % window_; the first round of files finds its slots free.
    for (int f = 1; f <= window_; ++f) SlotOf(f).freeFor = f;
    workers_.reserve(static_cast<size_t>(workers));
    for (int w = 0; w < workers; ++w) workers_.emplace_back([this] { Work(); });
  }

  ~OrderedFileWork() {
    if (workers_.empty()) return;
    stopping_.store(true);
    // Under each slot's lock, so that no worker checks the flag and then misses the wake.
    for (int s = 0; s < window_; ++s) {
      Slot& slot = slots_[static_cast<size_t>(s)];
      { std::lock_guard<std::mutex> lock(slot.mutex); }
      slot.freed.notify_all();
    }
    for (std::thread& worker : workers_) worker.join();
  }

  OrderedFileWork(const OrderedFileWork&) = delete;
  OrderedFileWork& operator=(const OrderedFileWork&) = delete;

  // Called on the merging thread every few milliseconds while Take waits for a worker,
  // so that a window goes on handling events (a click on Stop) while a file is slow.
  void WhileWaiting(std::function<void()> waiting) { whileWaiting_ = std::move(waiting); }
  // With WhileWaiting: the files the merging thread may prepare itself rather than wait,
  // those quick enough that the window still answers as often (a small file's parse).
  void PrepareHereWhen(std::function<bool(int)> quick) { quickHere_ = std::move(quick); }

  // The result of file i, waiting for it when no worker has finished it yet (without
  // WhileWaiting, the caller prepares the next files no worker has started meanwhile);
  // what prepare(i) threw is thrown here, on the caller's thread. Files are taken in
  // order; files skipped over are dropped. Taking the same file again (a retry after
  // an error) or one out of order runs prepare(i) on the caller's thread.
  Result Take(int i) {
    if (workers_.empty() || i <= taken_ || i > count_) return prepare_(i);
    // Files between the last one taken and i are not wanted: their slots are emptied
    // all the same, for the files a window further on.
    for (;;) {
      const int f = taken_ + 1;
      Slot& slot = SlotOf(f);
      std::optional<Result> result;
      std::exception_ptr error;
      {
        std::unique_lock<std::mutex> lock(slot.mutex);
        auto filled = [&] { return slot.holds == f; };
        if (!whileWaiting_) {
          // Rather than sleep until a worker is done with f (and wake it again: a
          // thread more than the cores, and a switch of threads each time), this thread
          // prepares a file itself while one is free to start.
          while (!filled()) {
            lock.unlock();
            const bool helped = PrepareNextHere();
            lock.lock();
            if (!helped) break;
          }
          slot.filled.wait(lock, filled);
        } else {
          while (!filled()) {
            lock.unlock();
            const bool helped = quickHere_ && PrepareNextHere(&quickHere_);
            if (helped) whileWaiting_();
            lock.lock();
            if (helped || slot.filled.wait_for(lock, std::chrono::milliseconds(2), filled)) continue;
            lock.unlock();
            whileWaiting_();
            lock.lock();
          }
        }
        result = std::move(slot.result);
        error = slot.error;
        slot.result.reset();
        slot.error = nullptr;
        slot.holds = 0;
        slot.freeFor = f + window_;
      }
      slot.freed.notify_one();  // the worker of file f + window_ may be waiting
      taken_ = f;
      if (f < i) continue;
      if (error) std::rethrow_exception(error);
      return std::move(*result);
    }
  }

  // Hands back a result taken and used up, to be destroyed by the worker that next
  // fills its slot: freeing memory another thread allocated costs the merging thread
  // time it cannot spare.
  void Discard(int i, Result spent) {
    if (workers_.empty() || i < 1 || i > count_) return;
    Slot& slot = SlotOf(i);
    std::lock_guard<std::mutex> lock(slot.mutex);
    slot.spent.push_back(std::move(spent));
  }

 private:
  static constexpr int kFilesAheadPerThread = 16;

  // One file's result between its worker and the merge. Only two threads ever wait on
  // a slot: the merging thread for the file it takes next (filled), and the worker of
  // the file a window further on (freed); each is woken alone, and only when a wait
  // can end.
  struct alignas(64) Slot {
    std::mutex mutex;
    std::condition_variable filled;
    std::condition_variable freed;
    int freeFor = 0;  // the file the slot is ready to take, 0 while it holds one
    int holds = 0;    // the file whose result it holds, 0 while empty
    std::optional<Result> result;
    std::exception_ptr error;
    std::vector<Result> spent;  // handed back by Discard, for the next worker to destroy
  };

  Slot& SlotOf(int i) { return slots_[static_cast<size_t>(i % window_)]; }

  // Prepares file i into its slot, which is free for it; what prepare threw goes there
  // too. Only this thread writes the slot until it is marked filled.
  void Fill(int i, Slot& slot, std::vector<Result>* spent) {
    std::optional<Result> result;
    std::exception_ptr error;
    try {
      result.emplace(prepare_(i));
    } catch (...) {
      error = std::current_exception();
    }
    {
      std::lock_guard<std::mutex> lock(slot.mutex);
      slot.result = std::move(result);
      slot.error = error;
      slot.freeFor = 0;
      slot.holds = i;
      if (spent) spent->swap(slot.spent);
    }
    slot.filled.notify_one();
  }

  // On the merging thread: takes up the next file no worker has started, when its slot
  // is free (a file at most a window after the last one taken); false when there is none.
  bool PrepareNextHere(const std::function<bool(int)>* quick = nullptr) {
    int i = next_.load();
    do {
      if (i > count_ || i > taken_ + window_) return false;
      if (quick && !(*quick)(i)) return false;
    } while (!next_.compare_exchange_weak(i, i + 1));
    // The spent results stay in the slot for a worker to destroy.
    Fill(i, SlotOf(i), nullptr);
    return true;
  }

  void Work() {
    for (;;) {
      const int i = next_.fetch_add(1);
      if (i > count_) return;
      Slot& slot = SlotOf(i);
      std::vector<Result> spent;
      {
        std::unique_lock<std::mutex> lock(slot.mutex);
        slot.freed.wait(lock, [&] { return stopping_.load() || slot.freeFor == i; });
        if (stopping_.load()) return;
        spent.swap(slot.spent);
      }
      spent.clear();
      Fill(i, slot, &spent);
      spent.clear();
    }
  }

  const int count_;
  const std::function<Result(int)> prepare_;
  std::function<void()> whileWaiting_;
  std::function<bool(int)> quickHere_;
  int window_ = 0;
  std::unique_ptr<Slot[]> slots_;  // file i waits in slots_[i % window_]
  std::vector<std::thread> workers_;
  std::atomic<int> next_{1};  // the next file a worker takes up
  std::atomic<bool> stopping_{false};
  int taken_ = 0;  // the last file handed out (or skipped); the merging thread's own
};

}  // namespace qm

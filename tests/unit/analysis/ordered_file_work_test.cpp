#include "analysis/ordered_file_work.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace qm {
namespace {

// Later files finish first, so results arriving out of order must be put back in order.
int SlowForEarlyFiles(int i, int count) {
  std::this_thread::sleep_for(std::chrono::microseconds(50 * (count - i)));
  return i * 10;
}

TEST(OrderedFileWork, HandsOutResultsInFileOrderWhateverTheThreadCount) {
  const int count = 40;
  for (int threads : {1, 2, 8}) {
    OrderedFileWork<int> work(count, threads, [&](int i) { return SlowForEarlyFiles(i, count); });
    for (int i = 1; i <= count; ++i) ASSERT_EQ(work.Take(i), i * 10) << threads << " threads";
  }
}

TEST(OrderedFileWork, OneThreadPreparesOnTheCallersThreadWhenTaken) {
  const std::thread::id caller = std::this_thread::get_id();
  std::vector<int> prepared;
  OrderedFileWork<int> work(3, 1, [&](int i) {
    EXPECT_EQ(std::this_thread::get_id(), caller);
    prepared.push_back(i);
    return i;
  });
  EXPECT_TRUE(prepared.empty());
  work.Take(1);
  work.Take(2);
  EXPECT_EQ(prepared, (std::vector<int>{1, 2}));
}

TEST(OrderedFileWork, ErrorReachesTheCallerAtItsFileAndARetryPreparesAgain) {
  std::atomic<int> attemptsOfFile3{0};
  OrderedFileWork<std::string> work(5, 4, [&](int i) -> std::string {
    if (i == 3 && attemptsOfFile3++ == 0) throw std::runtime_error("Permission denied");
    return std::to_string(i);
  });
  EXPECT_EQ(work.Take(1), "1");
  EXPECT_EQ(work.Take(2), "2");
  EXPECT_THROW(work.Take(3), std::runtime_error);
  EXPECT_EQ(work.Take(3), "3");  // the user chose Retry
  EXPECT_EQ(work.Take(4), "4");
  EXPECT_EQ(work.Take(5), "5");
}

TEST(OrderedFileWork, SkippedFilesAreDroppedAndLaterOnesStillArrive) {
  OrderedFileWork<int> work(20, 3, [](int i) { return i; });
  EXPECT_EQ(work.Take(2), 2);
  EXPECT_EQ(work.Take(17), 17);
  EXPECT_EQ(work.Take(20), 20);
}

TEST(OrderedFileWork, DiscardedResultsAreFreedByTheWorkers) {
  const int count = 1000;
  const std::thread::id caller = std::this_thread::get_id();
  std::mutex mutex;
  int freed = 0;
  int freedByCaller = 0;
  {
    OrderedFileWork<std::shared_ptr<int>> work(count, 2, [&](int i) {
      return std::shared_ptr<int>(new int(i), [&](int* p) {
        std::lock_guard<std::mutex> lock(mutex);
        ++freed;
        if (std::this_thread::get_id() == caller) ++freedByCaller;
        delete p;
      });
    });
    for (int i = 1; i <= count; ++i) work.Discard(i, work.Take(i));
    // While the files are merged none is freed here (however many this thread prepared
    // itself); only the results that find no later worker are freed when work ends.
    std::lock_guard<std::mutex> lock(mutex);
    EXPECT_EQ(freedByCaller, 0);
  }
  EXPECT_EQ(freed, count);
}

TEST(OrderedFileWork, WorkersStayABoundedDistanceAheadAndStopWhenDestroyed) {
  std::atomic<int> highest{0};
  {
    OrderedFileWork<int> work(10000, 2, [&](int i) {
      int seen = highest.load();
      while (i > seen && !highest.compare_exchange_weak(seen, i)) {
      }
      return i;
    });
    work.Take(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // A stopped analysis of a huge project must not prepare it all first.
    EXPECT_LT(highest.load(), 100);
  }
  EXPECT_LT(highest.load(), 100);
}

// With no window to keep answering, the merging thread prepares the next files itself
// while the workers are busy, rather than sleep until they are done.
TEST(OrderedFileWork, TheMergingThreadPreparesFilesWhileTheWorkersAreBusy) {
  const std::thread::id caller = std::this_thread::get_id();
  std::atomic<int> byCaller{0};
  const int count = 8;
  OrderedFileWork<int> work(count, 2, [&](int i) {
    if (std::this_thread::get_id() == caller) {
      ++byCaller;
    } else {
      // Busy until the caller has prepared a file (bounded, so that a fault fails).
      const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
      while (byCaller.load() == 0 && std::chrono::steady_clock::now() < until) std::this_thread::yield();
    }
    return i * 10;
  });
  for (int i = 1; i <= count; ++i) ASSERT_EQ(work.Take(i), i * 10);
  EXPECT_GE(byCaller.load(), 1);
}

// A file that takes long on its worker: the merging thread goes on with what it does
// while it waits (the window handles events) instead of blocking until the file is done.
TEST(OrderedFileWork, TakeRunsTheWaitingWorkWhileAWorkerIsSlow) {
  std::atomic<bool> release{false};
  OrderedFileWork<int> work(3, 2, [&](int i) {
    while (i == 2 && !release.load()) std::this_thread::yield();
    return i;
  });
  const std::thread::id caller = std::this_thread::get_id();
  int waits = 0;
  work.WhileWaiting([&] {
    EXPECT_EQ(std::this_thread::get_id(), caller);
    if (++waits == 3) release = true;
  });
  EXPECT_EQ(work.Take(1), 1);
  EXPECT_EQ(work.Take(2), 2);
  EXPECT_GE(waits, 3);
  EXPECT_EQ(work.Take(3), 3);
}

// With a window to answer, the merging thread prepares only the files it is told are
// quick, and handles events after each; a file not quick is always left to a worker.
TEST(OrderedFileWork, AWindowsThreadPreparesOnlyQuickFilesItself) {
  const std::thread::id caller = std::this_thread::get_id();
  std::atomic<int> quickByCaller{0}, slowByCaller{0};
  const int count = 16;
  OrderedFileWork<int> work(count, 2, [&](int i) {
    if (std::this_thread::get_id() == caller) {
      ++(i > 2 ? quickByCaller : slowByCaller);
    } else {
      // Busy until the caller has prepared a file (bounded, so that a fault fails).
      const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
      while (quickByCaller.load() == 0 && std::chrono::steady_clock::now() < until) std::this_thread::yield();
    }
    return i * 10;
  });
  int waits = 0;
  work.WhileWaiting([&] { ++waits; });
  work.PrepareHereWhen([](int i) { return i > 2; });  // the workers' first two are not
  for (int i = 1; i <= count; ++i) ASSERT_EQ(work.Take(i), i * 10);
  EXPECT_GE(quickByCaller.load(), 1);
  EXPECT_EQ(slowByCaller.load(), 0);
  EXPECT_GE(waits, quickByCaller.load());
}

}  // namespace
}  // namespace qm

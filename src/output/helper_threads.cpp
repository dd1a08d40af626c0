/*
 * Shares the numbered parts of a job between the calling thread and helpers that sleep between
 * runs. Run publishes a Round from its own stack, and each thread draws part numbers from the
 * Round's atomic counter until they run out. mutex_ guards round_, generation_, busy_ and
 * stopping_. There is one round_, so calls of Run must not overlap.
 */
#include "output/helper_threads.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>

#include "platform/available_cores.h"

namespace qm {

// 8 cores give 3 helpers; a single core gives 0, and the caller then does every part itself.
int HelperThreadCount() { return std::clamp(AvailableCores() - 1, 0, 3); }

struct HelperTeam::Round {
  Round(const std::function<void(int part)>& job, int parts) : job(job), parts(parts) {}
  const std::function<void(int part)>& job;
  const int parts;
  std::atomic<int> next{0};
  std::mutex failedMutex;
  std::exception_ptr failed;
};

HelperTeam::HelperTeam(int helpers) {
  threads_.reserve(static_cast<size_t>(std::max(helpers, 0)));
  for (int i = 0; i < helpers; ++i) threads_.emplace_back([this] { Serve(); });
}

HelperTeam::~HelperTeam() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  // The jthreads join when threads_ is destroyed; as the last member it goes first, while the
  // mutex and conditions still exist.
  started_.notify_all();
}

void HelperTeam::Run(int parts, const std::function<void(int part)>& job) {
  Round round(job, parts);
  {
    std::lock_guard lock(mutex_);
    round_ = &round;
    ++generation_;
  }
  if (parts > 1) started_.notify_all();
  Work(round);
  {
    // A helper that has not woken for this round by now finds it gone and sleeps on.
    std::unique_lock lock(mutex_);
    // Every part has been handed out once the caller's Work returns, so only helpers still inside
    // a part are waited for. Returning earlier would destroy the Round under them.
    finished_.wait(lock, [&] { return busy_ == 0; });
    round_ = nullptr;
  }
  if (round.failed) std::rethrow_exception(round.failed);
}

void HelperTeam::Serve() {
  unsigned served = 0;
  for (;;) {
    Round* round = nullptr;
    {
      std::unique_lock lock(mutex_);
      // Comparing generations keeps a helper from joining the same round twice.
      started_.wait(lock, [&] { return stopping_ || (round_ && generation_ != served); });
      if (stopping_) return;
      served = generation_;
      round = round_;
      // Raised under the lock that read round_, so Run cannot see 0 and drop the round in between.
      ++busy_;
    }
    Work(*round);
    {
      std::lock_guard lock(mutex_);
      --busy_;
    }
    finished_.notify_all();
  }
}

void HelperTeam::Work(Round& round) {
  for (int part = round.next++; part < round.parts; part = round.next++) {
    try {
      round.job(part);
    } catch (...) {
      std::lock_guard lock(round.failedMutex);
      // The first exception is kept and later ones are dropped; the remaining parts still run.
      if (!round.failed) round.failed = std::current_exception();
    }
  }
}

}  // namespace qm

#include "output/helper_threads.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/available_cores.h"

namespace qm {

int HelperThreadCount() { return std::clamp(AvailableCores() - 1, 0, 3); }

void RunInParts(int parts, int helpers, const std::function<void(int part)>& job) {
  std::atomic<int> next{0};
  std::mutex failedMutex;
  std::exception_ptr failed;
  auto work = [&] {
    for (int part = next++; part < parts; part = next++) {
      try {
        job(part);
      } catch (...) {
        std::lock_guard lock(failedMutex);
        if (!failed) failed = std::current_exception();
      }
    }
  };
  {
    std::vector<std::jthread> threads;
    const int extra = std::clamp(helpers, 0, std::max(parts - 1, 0));
    threads.reserve(static_cast<size_t>(extra));
    for (int i = 0; i < extra; ++i) threads.emplace_back(work);
    work();
  }
  if (failed) std::rethrow_exception(failed);
}

}  // namespace qm

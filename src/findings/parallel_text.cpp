#include "findings/parallel_text.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace qm {

void AppendInParallel(std::string& out, size_t count,
                      const std::function<void(size_t begin, size_t end, std::string& piece)>& write) {
  constexpr size_t kPerThread = 2048;  // below this a thread costs more than it saves
  const size_t threads = std::clamp<size_t>(std::min<size_t>(std::thread::hardware_concurrency(), 4), 1,
                                            std::max<size_t>(count / kPerThread, 1));
  if (threads == 1) {
    write(0, count, out);
    return;
  }
  std::vector<std::string> pieces(threads);
  std::vector<std::thread> workers;
  auto range = [&](size_t t) { return std::pair{count * t / threads, count * (t + 1) / threads}; };
  for (size_t t = 1; t < threads; ++t)
    workers.emplace_back([&, t] { write(range(t).first, range(t).second, pieces[t]); });
  write(range(0).first, range(0).second, pieces[0]);
  for (std::thread& worker : workers) worker.join();
  for (const std::string& piece : pieces) out += piece;
}

}  // namespace qm

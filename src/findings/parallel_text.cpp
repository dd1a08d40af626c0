#include "findings/parallel_text.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace qm {

void AppendInParallel(std::string& out, size_t count, size_t bytesPerItem,
                      const std::function<void(size_t begin, size_t end, std::string& piece)>& write) {
  constexpr size_t kPerThread = 2048;  // below this a thread costs more than it saves
  const size_t threads = std::clamp<size_t>(std::min<size_t>(std::thread::hardware_concurrency(), 4), 1,
                                            std::max<size_t>(count / kPerThread, 1));
  if (threads == 1) {
    out.reserve(out.size() + count * bytesPerItem);
    write(0, count, out);
    return;
  }
  std::vector<std::string> pieces(threads);
  std::vector<std::thread> workers;
  auto range = [&](size_t t) { return std::pair{count * t / threads, count * (t + 1) / threads}; };
  auto run = [&](size_t t) {
    auto [begin, end] = range(t);
    pieces[t].reserve((end - begin) * bytesPerItem);
    write(begin, end, pieces[t]);
  };
  for (size_t t = 1; t < threads; ++t) workers.emplace_back(run, t);
  run(0);
  for (std::thread& worker : workers) worker.join();
  size_t total = out.size();
  for (const std::string& piece : pieces) total += piece.size();
  out.reserve(total);
  for (const std::string& piece : pieces) out += piece;
}

}  // namespace qm

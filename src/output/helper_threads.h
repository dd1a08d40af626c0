// The threads that the outputs of an analysed project (its findings, its model) are made
// and written on besides the caller's: the analysis' threads are done by then, and its
// --threads says how many prepare the files.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace qm {

// The process's cores less the caller's, at most 3: a large project's findings are made
// in a few milliseconds, and more threads than that only waited for each other.
int HelperThreadCount();

// Helper threads kept for several runs of jobs one after the other: a thread takes a
// tenth of a millisecond or more to start, which work made in a few milliseconds, in
// rounds that each need the one before, would wait for again and again.
class HelperTeam {
 public:
  explicit HelperTeam(int helpers);
  ~HelperTeam();  // the threads stop and are joined
  HelperTeam(const HelperTeam&) = delete;
  HelperTeam& operator=(const HelperTeam&) = delete;

  // Runs job(0) to job(parts - 1) on the caller's thread and the team's, and returns
  // when all have returned. An exception of a job is thrown again here, once the others
  // are done.
  void Run(int parts, const std::function<void(int part)>& job);

 private:
  struct Round;
  void Serve();
  void Work(Round& round);

  std::mutex mutex_;
  std::condition_variable started_, finished_;
  Round* round_ = nullptr;  // the run under way, while Run has not returned
  unsigned generation_ = 0;  // counts the runs
  int busy_ = 0;             // helpers working on round_
  bool stopping_ = false;
  std::vector<std::jthread> threads_;
};

}  // namespace qm

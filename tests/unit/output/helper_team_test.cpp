// A team of helper threads serving runs of jobs one after the other: every part of every
// run once, each run over before the next begins, and a job's error back at the caller.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

#include "output/helper_threads.h"

namespace qm {
namespace {

TEST(HelperTeam, EachRunDoesEveryPartOnceBeforeTheNextBegins) {
  for (int helpers : {0, 1, 3}) {
    HelperTeam team(helpers);
    // Runs of different lengths, the short ones where helpers find nothing left to take.
    for (int parts : {1, 0, 7, 2, 50, 1, 13}) {
      std::vector<std::atomic<int>> times(static_cast<size_t>(parts));
      team.Run(parts, [&](int part) { ++times[static_cast<size_t>(part)]; });
      // Read once Run has returned: a part still under way would show 0 here.
      for (int part = 0; part < parts; ++part)
        EXPECT_EQ(times[static_cast<size_t>(part)].load(), 1) << parts << " parts, " << helpers << " helpers";
    }
  }
}

TEST(HelperTeam, AJobsErrorIsThrownOnceTheOthersAreDone) {
  HelperTeam team(3);
  std::atomic<int> finished{0};
  EXPECT_THROW(team.Run(20,
                        [&](int part) {
                          if (part == 5) throw std::runtime_error("no room");
                          ++finished;
                        }),
               std::runtime_error);
  EXPECT_EQ(finished.load(), 19);
  // The team serves the next run as before.
  std::atomic<int> again{0};
  team.Run(4, [&](int) { ++again; });
  EXPECT_EQ(again.load(), 4);
}

}  // namespace
}  // namespace qm

// The hypertext view's 50-slot history ring.
#include <gtest/gtest.h>

#include "xref/hypertext_history.h"

namespace qm {
namespace {

TEST(HypertextHistory, BackReturnsEarlierProceduresAndStopsAtAnEmptySlot) {
  HypertextHistory h;
  ClearHistory(h);
  RecordInHistory(h, 10);
  RecordInHistory(h, 10);  // showing the same procedure again is not a step
  RecordInHistory(h, 20);
  RecordInHistory(h, 30);
  EXPECT_EQ(StepBackInHistory(h), 20);
  EXPECT_EQ(StepBackInHistory(h), 10);
  EXPECT_EQ(StepBackInHistory(h), 0);
  EXPECT_EQ(h.procs[h.position], 10);
}

TEST(HypertextHistory, AfterFiftyStepsTheOldestSlotIsOverwritten) {
  HypertextHistory h;
  for (int proc = 1; proc <= 51; ++proc) RecordInHistory(h, proc);
  // The first procedure went to slot 2; the 51st wraps round onto it.
  EXPECT_EQ(h.position, 2);
  EXPECT_EQ(h.procs[2], 51);
  int backs = 0;
  while (StepBackInHistory(h)) ++backs;
  EXPECT_EQ(backs, 49);  // 51 shown, the ring holds 50
  EXPECT_EQ(h.procs[h.position], 2);
}

TEST(HypertextHistory, ClearEmptiesEverySlot) {
  HypertextHistory h;
  RecordInHistory(h, 5);
  RecordInHistory(h, 6);
  ClearHistory(h);
  EXPECT_EQ(h.position, 1);
  EXPECT_EQ(StepBackInHistory(h), 0);
  for (int slot : h.procs) EXPECT_EQ(slot, 0);
}

}  // namespace
}  // namespace qm

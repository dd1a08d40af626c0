#include "analysis/throttled_event_pump.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using namespace std::chrono;

struct CountingPump final : EventPump {
  long long calls = 0;
  void ProcessEvents() override { ++calls; }
};

// A clock that moves on by the cost of one call each time work is done.
struct FakeWork {
  steady_clock::time_point now{};
  ThrottledEventPump::TimeSource Source() {
    return [this] { return now; };
  }
};

TEST(ThrottledEventPump, QuickCallsAreForwardedAboutEveryInterval) {
  CountingPump inner;
  FakeWork work;
  ThrottledEventPump pump(inner, milliseconds(15), work.Source());
  // One second of calls that each take a microsecond.
  for (int i = 0; i < 1000000; ++i) {
    work.now += microseconds(1);
    pump.ProcessEvents();
  }
  EXPECT_GE(inner.calls, 55);  // about 1000 / 15
  EXPECT_LE(inner.calls, 67);
  // The clock is read rarely: far fewer readings than calls.
  EXPECT_LT(pump.ClockReadings(), 1000000 / 16);
}

TEST(ThrottledEventPump, SlowCallsAfterQuickOnesStillForwardPromptly) {
  CountingPump inner;
  FakeWork work;
  ThrottledEventPump pump(inner, milliseconds(15), work.Source());
  for (int i = 0; i < 100000; ++i) {
    work.now += nanoseconds(100);
    pump.ProcessEvents();
  }
  // Now every call takes 2 ms: a Stop click must not wait more than 100 ms.
  long long before = inner.calls;
  steady_clock::time_point lastForward = work.now;
  milliseconds longestGap{0};
  for (int i = 0; i < 500; ++i) {
    work.now += milliseconds(2);
    long long n = inner.calls;
    pump.ProcessEvents();
    if (inner.calls != n) {
      longestGap = std::max(longestGap, duration_cast<milliseconds>(work.now - lastForward));
      lastForward = work.now;
    }
  }
  EXPECT_GT(inner.calls - before, 40);
  EXPECT_LE(longestGap.count(), 100);
}

TEST(ThrottledEventPump, ProcessNowAlwaysForwards) {
  CountingPump inner;
  FakeWork work;
  ThrottledEventPump pump(inner, milliseconds(15), work.Source());
  pump.ProcessNow();
  pump.ProcessNow();
  EXPECT_EQ(inner.calls, 2);
}

}  // namespace
}  // namespace qm

/*
 * Checks that a ThrottledEventPump passes at most one offered ProcessEvents call per tick to the
 * pump it wraps, and that ProcessNow gets past this limit. CountingPump is the wrapped pump and
 * counts what reaches it. Most tests call Tick themselves to stay independent of timing; one lets
 * the pump's own thread tick. The last test covers ScopedThrottledPump, which swaps a pump pointer
 * for the length of a scope.
 */
#include "analysis/throttled_event_pump.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace qm {
namespace {

using namespace std::chrono;

struct CountingPump final : EventPump {
  long long calls = 0;
  ThrottledEventPump* ticksWhilePumping = nullptr;  // a pump that outlasts an interval
  void ProcessEvents() override {
    ++calls;
    if (ticksWhilePumping) ticksWhilePumping->Tick();
  }
};

TEST(ThrottledEventPump, ForwardsTheFirstOfferAfterEachTick) {
  CountingPump inner;
  ThrottledEventPump pump(inner, microseconds(0));  // ticked by hand
  for (int i = 0; i < 1000; ++i) pump.ProcessEvents();
  EXPECT_EQ(inner.calls, 0);
  for (int tick = 1; tick <= 5; ++tick) {
    pump.Tick();
    for (int i = 0; i < 1000; ++i) pump.ProcessEvents();
    EXPECT_EQ(inner.calls, tick);
  }
  // Ticks missed while nobody offered make one forward, not a burst.
  pump.Tick();
  pump.Tick();
  pump.ProcessEvents();
  pump.ProcessEvents();
  EXPECT_EQ(inner.calls, 6);
}

// CountingPump ticks again inside the forward. If that tick counted, each of the 100 offers would
// be forwarded and re-arm the next; the expected count is 1.
TEST(ThrottledEventPump, ATickDuringTheForwardWaitsForTheNextTick) {
  CountingPump inner;
  ThrottledEventPump pump(inner, microseconds(0));
  inner.ticksWhilePumping = &pump;
  pump.Tick();
  for (int i = 0; i < 100; ++i) pump.ProcessEvents();
  EXPECT_EQ(inner.calls, 1);
}

TEST(ThrottledEventPump, ProcessNowAlwaysForwards) {
  CountingPump inner;
  ThrottledEventPump pump(inner, microseconds(0));
  pump.ProcessNow();
  pump.ProcessNow();
  EXPECT_EQ(inner.calls, 2);
  EXPECT_EQ(pump.ForwardCount(), 2);
}

TEST(ThrottledEventPump, ItsThreadTicks) {
  CountingPump inner;
  ThrottledEventPump pump(inner, milliseconds(1));
  // The deadline turns a thread that never ticks into a failed expectation instead of an endless
  // loop.
  const auto deadline = steady_clock::now() + seconds(10);
  while (inner.calls < 3 && steady_clock::now() < deadline) {
    pump.ProcessEvents();
    std::this_thread::sleep_for(microseconds(100));
  }
  EXPECT_GE(inner.calls, 3);
}

TEST(ScopedThrottledPump, StandsInForThePumpAndLeavesOneThatDoesNothing) {
  CountingPump counting;
  EventPump* slot = &counting;
  {
    ScopedThrottledPump scoped(slot);
    EXPECT_NE(slot, &counting);
  }
  EXPECT_EQ(slot, &counting);
  NullEventPump nothing;
  slot = &nothing;
  {
    ScopedThrottledPump scoped(slot);
    EXPECT_EQ(slot, &nothing);
  }
  // A null slot is accepted and stays null.
  EventPump* none = nullptr;
  ScopedThrottledPump scoped(none);
  EXPECT_EQ(none, nullptr);
}

}  // namespace
}  // namespace qm

#include "analysis/throttled_event_pump.h"

namespace qm {

ThrottledEventPump::ThrottledEventPump(EventPump& inner, std::chrono::microseconds interval)
    : inner_(inner) {
  if (interval.count() > 0) ticker_ = std::thread([this, interval] { TickEvery(interval); });
}

ThrottledEventPump::~ThrottledEventPump() {
  if (!ticker_.joinable()) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  stop_.notify_all();
  ticker_.join();
}

void ThrottledEventPump::TickEvery(std::chrono::microseconds interval) {
  std::unique_lock<std::mutex> lock(mutex_);
  while (!stop_.wait_for(lock, interval, [this] { return stopping_; })) Tick();
}

void ThrottledEventPump::ProcessNow() {
  ++forwards_;
  inner_.ProcessEvents();
  // A tick during the pump (a repaint, a dialog) does not call for another at once.
  seenTicks_ = ticks_.load(std::memory_order_relaxed);
}

ScopedThrottledPump::ScopedThrottledPump(EventPump*& slot) : slot_(slot), original_(slot) {
  // A pump that does nothing (the command line's) needs no ticking thread.
  if (HandlesEvents(original_)) {
    pump_.emplace(*original_);
    slot_ = &*pump_;
  }
}

ScopedThrottledPump::~ScopedThrottledPump() { slot_ = original_; }

}  // namespace qm

#include "analysis/throttled_event_pump.h"

namespace qm {

ThrottledEventPump::ThrottledEventPump(EventPump& inner, std::chrono::microseconds interval,
                                       TimeSource now)
    : inner_(inner), interval_(interval), now_(std::move(now)) {
  lastReading_ = Now();
  lastForward_ = lastReading_;
}

ThrottledEventPump::Clock::time_point ThrottledEventPump::Now() {
  ++readings_;
  return now_ ? now_() : Clock::now();
}

void ThrottledEventPump::ProcessEvents() {
  if (--countdown_ > 0) return;
  Clock::time_point now = Now();
  auto sinceReading = now - lastReading_;
  lastReading_ = now;
  // Aim at about sixteen readings per interval: reading the clock on every call of a
  // tight loop would cost more than the work, reading it too rarely delays a Stop.
  if (sinceReading < interval_ / 16) {
    if (stride_ < kMaxStride) stride_ *= 2;
  } else if (sinceReading > interval_ / 4) {
    stride_ = 1;
  }
  countdown_ = stride_;
  if (now - lastForward_ >= interval_) ProcessNow();
}

void ThrottledEventPump::ProcessNow() {
  ++forwards_;
  inner_.ProcessEvents();
  // The time spent in the pump (a repaint, a dialog) is not work between calls.
  lastForward_ = Now();
  lastReading_ = lastForward_;
}

ScopedThrottledPump::ScopedThrottledPump(EventPump*& slot) : slot_(slot), original_(slot) {
  if (original_) {
    pump_.emplace(*original_);
    slot_ = &*pump_;
  }
}

ScopedThrottledPump::~ScopedThrottledPump() { slot_ = original_; }

}  // namespace qm

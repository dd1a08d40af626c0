// An event pump that forwards to another at most every few milliseconds, so that long
// work can offer to pump after every line or word at almost no cost while a click on
// Stop is still seen promptly.
#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "platform/event_pump.h"

namespace qm {

class ThrottledEventPump final : public EventPump {
 public:
  using Clock = std::chrono::steady_clock;
  using TimeSource = std::function<Clock::time_point()>;

  // Forwards to inner when at least interval has passed since the last forward. The
  // clock is read only every few calls (more calls between readings while calls are
  // quick, every call when they are slow). now replaces the steady clock in tests.
  explicit ThrottledEventPump(EventPump& inner,
                              std::chrono::microseconds interval = std::chrono::milliseconds(5),
                              TimeSource now = {});

  void ProcessEvents() override;
  // Forwards at once, whatever the time.
  void ProcessNow();

  long long ForwardCount() const { return forwards_; }
  long long ClockReadings() const { return readings_; }

  // Calls between clock readings at most: a call that suddenly takes 2 ms delays the
  // next forward by at most 64 ms.
  static constexpr int kMaxStride = 32;

 private:
  Clock::time_point Now();

  EventPump& inner_;
  std::chrono::microseconds interval_;
  TimeSource now_;
  int stride_ = 1;
  int countdown_ = 1;
  Clock::time_point lastReading_;
  Clock::time_point lastForward_;
  long long forwards_ = 0;
  long long readings_ = 0;
};

// Puts a throttled pump in place of the context's pump for the life of the object.
class ScopedThrottledPump {
 public:
  explicit ScopedThrottledPump(EventPump*& slot);
  ~ScopedThrottledPump();
  ScopedThrottledPump(const ScopedThrottledPump&) = delete;
  ScopedThrottledPump& operator=(const ScopedThrottledPump&) = delete;

 private:
  EventPump*& slot_;
  EventPump* original_;
  std::optional<ThrottledEventPump> pump_;
};

}  // namespace qm

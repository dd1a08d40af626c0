// An event pump that forwards to another at most once per tick of a clock thread, so
// that long work can offer to pump after every line or word at almost no cost (one
// atomic load) while a click on Stop is still seen promptly, however unevenly the
// offers come.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/event_pump.h"

namespace qm {

class ThrottledEventPump final : public EventPump {
 public:
  // Forwards to inner at the first offer after each tick; a thread ticks every
  // interval. With an interval of zero no thread runs and only Tick() ticks (tests).
  explicit ThrottledEventPump(EventPump& inner,
                              std::chrono::microseconds interval = std::chrono::milliseconds(5));
  ~ThrottledEventPump() override;
  ThrottledEventPump(const ThrottledEventPump&) = delete;
  ThrottledEventPump& operator=(const ThrottledEventPump&) = delete;

  void ProcessEvents() override {
    if (ticks_.load(std::memory_order_relaxed) != seenTicks_) ProcessNow();
  }
  // Forwards at once, whatever the time.
  void ProcessNow();
  // The interval is over: the next offer forwards. Any thread may call it.
  void Tick() { ticks_.fetch_add(1, std::memory_order_relaxed); }

  long long ForwardCount() const { return forwards_; }

 private:
  void TickEvery(std::chrono::microseconds interval);

  EventPump& inner_;
  std::atomic<unsigned> ticks_{0};
  unsigned seenTicks_ = 0;
  long long forwards_ = 0;
  std::mutex mutex_;
  std::condition_variable stop_;
  bool stopping_ = false;
  std::thread ticker_;  // last: it uses the members above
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

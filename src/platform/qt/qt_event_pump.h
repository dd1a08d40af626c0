// Lets pending Qt events run inside long work, at most once per interval so that
// pumping after every source line costs next to nothing.
#pragma once

#include <QElapsedTimer>

#include "platform/event_pump.h"

namespace qm {

class QtEventPump final : public EventPump {
 public:
  // 20 ms lets a click on Stop end an analysis within 50 ms, the wait for the next
  // pass included, and repaints the gauge smoothly, while each pass (a repaint of the
  // gauge and the labels that changed) stays a small share of the analysis time.
  explicit QtEventPump(int intervalMs = 20);

  void ProcessEvents() override;
  // Number of times events were actually processed (for tests of the throttle).
  long long pumpCount() const { return pumpCount_; }

 private:
  int intervalMs_;
  QElapsedTimer sinceLastPump_;
  long long pumpCount_ = 0;
};

}  // namespace qm

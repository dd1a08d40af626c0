// Lets pending Qt events run inside long work, at most once per interval so that
// pumping after every source line costs next to nothing.
#pragma once

#include <QElapsedTimer>

#include "platform/event_pump.h"

namespace qm {

class QtEventPump final : public EventPump {
 public:
  // 50 ms answers the Stop button well within a tenth of a second and repaints the
  // gauge smoothly, while each pass (a repaint of the lists and labels that changed)
  // stays a small share of the analysis time.
  explicit QtEventPump(int intervalMs = 50);

  void ProcessEvents() override;
  // Number of times events were actually processed (for tests of the throttle).
  long long pumpCount() const { return pumpCount_; }

 private:
  int intervalMs_;
  QElapsedTimer sinceLastPump_;
  long long pumpCount_ = 0;
};

}  // namespace qm

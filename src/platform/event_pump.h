// Lets pending window events run inside long work (repaint, timer, Stop button).
#pragma once

namespace qm {

class EventPump {
 public:
  virtual ~EventPump() = default;
  // Called inside long loops (after each line, each word, each file). An
  // implementation may throttle: it need not pump on every call.
  virtual void ProcessEvents() = 0;
};

class NullEventPump final : public EventPump {
 public:
  void ProcessEvents() override {}
};

}  // namespace qm

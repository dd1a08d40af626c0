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

// Whether offering events to the pump can do anything: the command line's pump does
// nothing, and work need not stop to offer to it.
inline bool HandlesEvents(const EventPump* pump) {
  return pump && !dynamic_cast<const NullEventPump*>(pump);
}

}  // namespace qm

// How the work on one file of an analysis meets the window. On the thread that runs the
// analysis it offers to pump events after every line and ends after the current line
// once Stop was clicked; on a worker thread it pumps nothing and ends after the current
// line once its scheduler abandons the file (the analysis was stopped: its result is
// not wanted).
#pragma once

#include <atomic>

#include "platform/event_pump.h"

namespace qm {

struct FileWorkControl {
  EventPump* events = nullptr;                   // the analysing thread's pump
  const bool* stopRequested = nullptr;           // read on the analysing thread only
  const std::atomic<bool>* abandoned = nullptr;  // set on another thread

  void OfferToPump() const {
    if (events) events->ProcessEvents();
  }
  bool Stopped() const {
    return (stopRequested && *stopRequested) ||
           (abandoned && abandoned->load(std::memory_order_relaxed));
  }
};

}  // namespace qm

// How long the desktop program takes to answer Stop: analyses in the main window, each
// stopped by a click on its Stop button at another point of the analysis, timed from the
// moment of the click until the gauge is painted with "User Break".
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/desktop/main_window.h"
#include "model/context.h"

namespace qm::bench {

struct StopSample {
  double clickAt = 0;    // seconds after the analysis started
  double waited = 0;     // from the click until the window saw it (the event pump's delay)
  double ended = 0;      // from the click until the analysis had ended (the command returned)
  double latency = 0;    // from the click until "User Break" was shown
  std::string where;     // what the analysis was doing when the click was seen
  bool seen = false;       // false when the Stop button was not shown at the click
  bool userBreak = false;  // the gauge showed "User Break" (else the analysis completed)
};

// Runs one analysis of project (through analyse, which opens it in window's context) and
// clicks Stop clickAt seconds after its start.
StopSample StopOnce(Context& ctx, MainWindow& window, double clickAt,
                    const std::function<bool()>& analyse);

// Prints the median and the longest latency, wait and time to the analysis's end of
// samples, overall and by what the analysis was doing.
void PrintStopLatencies(const std::vector<StopSample>& samples);

}  // namespace qm::bench

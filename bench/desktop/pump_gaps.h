// Where the window goes without handling events during an analysis: a pump between the
// analysis and the window's own that notes each stretch between two offers to pump,
// with what the analysis was doing at both ends and how much of it the main thread ran.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "model/context.h"
#include "platform/event_pump.h"

namespace qm::bench {

// What the analysis is doing, from its status: "reading the project", "phase 1 files",
// a table step's name, "phase 2 files", "liveness, complexity".
std::string WhatRuns(const AnalysisStatus& status);

class PumpGapRecorder final : public EventPump {
 public:
  PumpGapRecorder(EventPump& inner, const AnalysisStatus& status) : inner_(inner), status_(status) {}

  void ProcessEvents() override;
  // Forgets the gaps; the next stretch starts now.
  void Start();
  // The longest gaps, and by place how many were longer than overMs and the longest.
  void Print(double overMs, size_t longest) const;

 private:
  struct Gap {
    double wallMs = 0;
    double cpuMs = 0;  // of it, the main thread ran
    std::string where;
    long long gaugeFrom = 0, gaugeTo = 0;  // the gauge's value at both ends
  };
  using Clock = std::chrono::steady_clock;

  EventPump& inner_;
  const AnalysisStatus& status_;
  Clock::time_point since_;
  double cpuSince_ = 0;
  std::string whereSince_;
  long long gaugeSince_ = 0;
  std::vector<Gap> gaps_;
};

}  // namespace qm::bench

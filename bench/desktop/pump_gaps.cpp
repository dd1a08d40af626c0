/*
 * Measures the stretches between one offer to pump and the next, and prints them by length and by
 * place. Start opens the first stretch; each ProcessEvents closes the current one, lets the inner
 * pump run, then opens another. Start has to come first, or the first gap would count from the
 * clock's epoch.
 */
#include "pump_gaps.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>

namespace qm::bench {

namespace {

// Counts the calling thread only, so both ends of a stretch must be taken on the same thread.
double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

}  // namespace

std::string WhatRuns(const AnalysisStatus& status) {
  if (status.AnalysisState == kPhase1NotFinished) {
    // Until phase 1 sets the gauge to the files, the project file is being read.
    if (status.Gauge_MAX == 1 && status.GAUGE_VALUE == 0) return "reading the project";
    return status.StepName.empty() ? "phase 1 files" : status.StepName;
  }
  // The test for a positive maximum keeps an empty gauge, 0 of 0, from passing as a full one.
  if (status.Gauge_MAX > 0 && status.GaugeDrawn >= status.Gauge_MAX) return "liveness, complexity";
  return "phase 2 files";
}

void PumpGapRecorder::Start() {
  gaps_.clear();
  since_ = Clock::now();
  cpuSince_ = ThreadCpuMs();
  whereSince_ = WhatRuns(status_);
  gaugeSince_ = status_.GAUGE_VALUE;
}

void PumpGapRecorder::ProcessEvents() {
  const std::string where = WhatRuns(status_);
  Gap gap;
  gap.wallMs = std::chrono::duration<double, std::milli>(Clock::now() - since_).count();
  gap.cpuMs = ThreadCpuMs() - cpuSince_;
  // A stretch that crosses steps gets a joint label, such as "phase 1 files .. SetIdentTypes", and
  // so its own row in Print.
  gap.where = where == whereSince_ ? where : whereSince_ + " .. " + where;
  gap.gaugeFrom = gaugeSince_;
  gap.gaugeTo = status_.GAUGE_VALUE;
  gaps_.push_back(std::move(gap));
  inner_.ProcessEvents();
  // The pump's own time (a repaint, the click) is not a gap.
  since_ = Clock::now();
  cpuSince_ = ThreadCpuMs();
  whereSince_ = WhatRuns(status_);
  gaugeSince_ = status_.GAUGE_VALUE;
}

void PumpGapRecorder::Print(double overMs, size_t longest) const {
  // Sorting pointers leaves gaps_ in the order recorded; they stay valid because nothing is added
  // to it here.
  std::vector<const Gap*> sorted;
  for (const Gap& g : gaps_) sorted.push_back(&g);
  std::sort(sorted.begin(), sorted.end(), [](const Gap* a, const Gap* b) { return a->wallMs > b->wallMs; });
  std::printf("gaps between offers to pump events: %zu; the longest:\n", gaps_.size());
  for (size_t i = 0; i < std::min(longest, sorted.size()); ++i)
    std::printf("  %6.1f ms (main thread ran %5.1f ms) %s, gauge %lld to %lld\n", sorted[i]->wallMs,
                sorted[i]->cpuMs, sorted[i]->where.c_str(), sorted[i]->gaugeFrom, sorted[i]->gaugeTo);
  struct Place {
    int over = 0;
    double longestMs = 0;
  };
  std::map<std::string, Place> byPlace;
  for (const Gap& g : gaps_) {
    Place& p = byPlace[g.where];
    // Strictly longer: with overMs at 10, a gap of exactly 10 ms is not counted, though it can
    // still be the longest.
    if (g.wallMs > overMs) ++p.over;
    p.longestMs = std::max(p.longestMs, g.wallMs);
  }
  std::printf("by place: gaps over %.0f ms, longest\n", overMs);
  for (const auto& [where, p] : byPlace)
    std::printf("  %-40s %4d %6.1f ms\n", where.c_str(), p.over, p.longestMs);
}

}  // namespace qm::bench

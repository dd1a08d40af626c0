#include "stop_latency.h"

#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <optional>

#include "app/desktop/gauge.h"
#include "pump_gaps.h"

namespace qm::bench {

namespace {

using Clock = std::chrono::steady_clock;

double SecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

struct Spread {
  double median = 0;
  double longest = 0;
};

Spread SpreadOf(std::vector<double> values) {
  if (values.empty()) return {};
  std::sort(values.begin(), values.end());
  return {values[values.size() / 2], values.back()};
}

void PrintRow(const char* label, const std::vector<const StopSample*>& samples) {
  std::vector<double> latencies, waits, ends;
  for (const StopSample* s : samples) {
    latencies.push_back(s->latency);
    waits.push_back(s->waited);
    ends.push_back(s->ended);
  }
  Spread latency = SpreadOf(latencies), wait = SpreadOf(waits), end = SpreadOf(ends);
  std::printf("  %-22s %3zu clicks: to \"User Break\" median %5.1f ms, longest %5.1f ms; "
              "waiting for events %5.1f, %5.1f; to the analysis's end %5.1f, %5.1f\n",
              label, samples.size(), latency.median * 1e3, latency.longest * 1e3,
              wait.median * 1e3, wait.longest * 1e3, end.median * 1e3, end.longest * 1e3);
}

// Notes when the Stop button is shown: a click due before then would have met no button.
class ShowWatch final : public QObject {
 public:
  explicit ShowWatch(QWidget* widget) : widget_(widget) { widget_->installEventFilter(this); }
  ~ShowWatch() override { widget_->removeEventFilter(this); }
  std::optional<Clock::time_point> shownAt;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show && !shownAt) shownAt = Clock::now();
    return false;
  }

 private:
  QWidget* widget_;
};

// Notes when the gauge is first painted with "User Break": the moment the person sees
// that the analysis has stopped.
class UserBreakWatch final : public QObject {
 public:
  explicit UserBreakWatch(Gauge* gauge) : gauge_(gauge) { gauge_->installEventFilter(this); }
  ~UserBreakWatch() override { gauge_->removeEventFilter(this); }
  std::optional<Clock::time_point> paintedAt;
  bool clicked = false;  // an earlier analysis's "User Break" does not count

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && clicked && !paintedAt && gauge_->text() == "User Break")
      paintedAt = Clock::now();
    return false;
  }

 private:
  Gauge* gauge_;
};

}  // namespace

StopSample StopOnce(Context& ctx, MainWindow& window, double clickAt,
                    const std::function<bool()>& analyse) {
  auto* stop = window.findChild<QPushButton*>("StopButton");
  auto* gauge = window.findChild<Gauge*>("Gauge");
  StopSample sample;
  sample.clickAt = clickAt;
  Clock::time_point start = Clock::now();
  Clock::time_point click = start + std::chrono::duration_cast<Clock::duration>(
                                        std::chrono::duration<double>(clickAt));
  UserBreakWatch painted(gauge);
  // The timer is due at the moment of the click and fires the next time the window
  // handles events, as a person's click would be seen then.
  QTimer clicker;
  clicker.setSingleShot(true);
  clicker.setTimerType(Qt::PreciseTimer);
  QObject::connect(&clicker, &QTimer::timeout, [&] {
    if (!ctx.status.AnalysisRunning || !stop->isVisible()) return;
    sample.waited = SecondsBetween(click, Clock::now());
    sample.where = WhatRuns(ctx.status);
    sample.seen = true;
    painted.clicked = true;
    QTest::mouseClick(stop, Qt::LeftButton);
  });
  ShowWatch shown(stop);
  clicker.start(static_cast<int>(clickAt * 1e3));
  analyse();
  sample.ended = SecondsBetween(click, Clock::now());
  if (!shown.shownAt || *shown.shownAt > click) sample.seen = false;
  // What the person sees: the gauge painted with the text, during the command or once
  // it has returned and the window is repainted.
  QApplication::processEvents();
  sample.latency = SecondsBetween(click, painted.paintedAt ? *painted.paintedAt : Clock::now());
  sample.userBreak = gauge->text() == "User Break" && !ctx.status.AnalysisRunning &&
                     !stop->isVisible() && !ctx.status.Processed_OK;
  return sample;
}

void PrintStopLatencies(const std::vector<StopSample>& samples) {
  std::vector<const StopSample*> seen;
  std::map<std::string, std::vector<const StopSample*>> byStep;
  size_t completed = 0;
  for (const StopSample& s : samples) {
    if (!s.seen) continue;
    seen.push_back(&s);
    byStep[s.where].push_back(&s);
    if (!s.userBreak) ++completed;
  }
  std::printf("Stop: %zu of %zu clicks came while the analysis ran; %zu of them did not stop it\n",
              seen.size(), samples.size(), completed);
  PrintRow("all", seen);
  for (const auto& [step, steps] : byStep) PrintRow(step.c_str(), steps);
}

}  // namespace qm::bench

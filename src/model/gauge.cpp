#include "model/gauge.h"

namespace qm {

void PumpEvents(Context& ctx) {
  if (ctx.svc.events) ctx.svc.events->ProcessEvents();
}

void GaugeAdd(Context& ctx, std::int64_t amount) {
  AnalysisStatus& s = ctx.status;
  if (ctx.svc.view && s.Gauge_MAX > 0) ctx.svc.view->SetGauge(s.GAUGE_VALUE + amount, s.Gauge_MAX);
  PumpEvents(ctx);
  s.GAUGE_VALUE += amount;
}

void GaugeDraw(Context& ctx, std::int64_t value) {
  AnalysisStatus& s = ctx.status;
  // Drawn after every line, which moves a large project's gauge by far less than a
  // pixel: the view is told in steps of a 4096th of the whole (no gauge is that wide),
  // and always when the value goes back or reaches the end. A maximum of 0 (a project
  // without source bytes) leaves the gauge empty rather than dividing by it.
  const std::int64_t step = s.Gauge_MAX / 4096;
  const bool due = value < s.GaugeDrawn || value - s.GaugeDrawn > step || value >= s.Gauge_MAX;
  if (ctx.svc.view && s.Gauge_MAX > 0 && due) {
    ctx.svc.view->SetGauge(value, s.Gauge_MAX);
    s.GaugeDrawn = value;
  }
  PumpEvents(ctx);
}

void GaugeClear(Context& ctx) {
  ctx.status.GaugeDrawn = 0;
  if (ctx.svc.view) ctx.svc.view->SetGauge(0, 0);
}

}  // namespace qm

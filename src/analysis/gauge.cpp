#include "analysis/gauge.h"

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
  // A maximum of 0 (a project without source bytes) leaves the gauge empty rather than
  // dividing by it.
  if (ctx.svc.view && ctx.status.Gauge_MAX > 0) ctx.svc.view->SetGauge(value, ctx.status.Gauge_MAX);
  PumpEvents(ctx);
}

void GaugeClear(Context& ctx) {
  if (ctx.svc.view) ctx.svc.view->SetGauge(0, 0);
}

}  // namespace qm

#include "model/gauge.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "support/test_context.h"

namespace qm {
namespace {

struct GaugeView final : MainView {
  std::vector<std::pair<long long, long long>> shown;
  void SetGauge(long long value, long long max) override { shown.emplace_back(value, max); }
};

// Phase 2 draws the gauge after every line: a large project's view is told in steps of
// a 4096th, a small one's at every new value, and the end and a restart always.
TEST(Gauge, DrawTellsTheViewInStepsTooSmallToSee) {
  test::TestContext t;
  GaugeView view;
  t.ctx.svc.view = &view;

  t.ctx.status.Gauge_MAX = 4096 * 100;
  GaugeClear(t.ctx);
  view.shown.clear();
  for (std::int64_t value = 0; value <= t.ctx.status.Gauge_MAX; value += 7) GaugeDraw(t.ctx, value);
  GaugeDraw(t.ctx, t.ctx.status.Gauge_MAX);
  EXPECT_GT(view.shown.size(), 3500u);
  EXPECT_LT(view.shown.size(), 4200u);
  for (size_t k = 1; k < view.shown.size(); ++k)
    EXPECT_LE(view.shown[k].first - view.shown[k - 1].first, 107) << k;  // at most a step + a line
  EXPECT_EQ(view.shown.back().first, t.ctx.status.Gauge_MAX);

  GaugeDraw(t.ctx, 5);  // back to the start (a new pass): drawn at once
  EXPECT_EQ(view.shown.back().first, 5);

  t.ctx.status.Gauge_MAX = 3000;
  GaugeClear(t.ctx);
  view.shown.clear();
  for (std::int64_t value : {1, 2, 2, 3, 3000}) GaugeDraw(t.ctx, value);
  EXPECT_EQ(view.shown, (std::vector<std::pair<long long, long long>>{{1, 3000}, {2, 3000}, {3, 3000}, {3000, 3000}}));
}

}  // namespace
}  // namespace qm

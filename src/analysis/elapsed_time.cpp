/*
 * Turns two calendar readings into a count of seconds and shows it as minutes and seconds while an
 * analysis runs; the caller passes the current time, and the start comes from the context's
 * status.
 */
#include "analysis/elapsed_time.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace qm {

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date.
long long DaysFromCivil(int y, int m, int d) {
  using namespace std::chrono;
  return sys_days(year(y) / month(static_cast<unsigned>(m)) / day(static_cast<unsigned>(d)))
      .time_since_epoch()
      .count();
}

// Counting from one fixed day lets a difference cross midnight or a month end: 23:59:50 to
// 00:00:05 on the next day gives 15.
long long SecondsOf(const DateTime& t) {
  return DaysFromCivil(t.year, t.month, t.day) * 86400LL + t.hour * 3600LL + t.minute * 60LL +
         t.second;
}

}  // namespace

DateTime LocalNow() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     local.tm_sec};
}

long long SecondsBetween(const DateTime& start, const DateTime& end) {
  return SecondsOf(end) - SecondsOf(start);
}

std::string ElapsedTimeText(long long seconds) {
  if (seconds < 0) seconds = 0;
  char text[32];
  // With 3725 seconds, 3725 / 60 is 62 and the remainder 5, giving "62:05".
  std::snprintf(text, sizeof text, "%02lld:%02lld", seconds / 60, seconds % 60);
  return text;
}

void ShowElapsedTime(Context& ctx, const DateTime& now) {
  if (!ctx.status.AnalysisRunning || !ctx.svc.view) return;
  ctx.svc.view->SetLabel("TimeLabel",
                         ElapsedTimeText(SecondsBetween(ctx.status.StartTime, now)));
}

}  // namespace qm

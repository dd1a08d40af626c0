// The elapsed time of an analysis, shown in TimeLabel on every tick of the timer.
#pragma once

#include <string>

#include "model/context.h"
#include "platform/date_time.h"

namespace qm {

// The local date and time now.
DateTime LocalNow();
// Seconds from start to end (negative when end is earlier).
long long SecondsBetween(const DateTime& start, const DateTime& end);
// "mm:ss": whole minutes (two digits at least, not wrapped at the hour) and seconds.
std::string ElapsedTimeText(long long seconds);
// The timer tick: while an analysis runs, TimeLabel shows the time since StartTime.
void ShowElapsedTime(Context& ctx, const DateTime& now);

}  // namespace qm

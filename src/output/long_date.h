// The long date of report footers ("Tuesday, 22 December 2026").
#pragma once

#include <string>

#include "platform/date_time.h"

namespace qm {

// Weekday, day, month name and year in English, whatever the host's locale. An invalid
// date gives its digits ("0000-00-00").
std::string FormatLongDate(const DateTime& d);

}  // namespace qm

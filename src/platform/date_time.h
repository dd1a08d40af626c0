// A local date and time to the second, as file dates and the saved analysis keep them.
#pragma once

#include <compare>
#include <string>

namespace qm {

struct DateTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  auto operator<=>(const DateTime&) const = default;
  bool IsSet() const { return year != 0; }
};

// "yyyy-mm-dd", the date text of the file list.
std::string FormatDate(const DateTime& d);
// "#yyyy-mm-dd hh:mm:ss#", the notation of a date field written with Write # and read
// back by list input.
std::string FormatWriteDate(const DateTime& d);
// Parses the date field of list input: "#yyyy-mm-dd hh:mm:ss#" (the time may be
// missing); false when the text is not such a date.
bool ParseWriteDate(std::string_view text, DateTime& out);

}  // namespace qm

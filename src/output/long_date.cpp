/*
 * Writes a date out in English, finding the weekday from the number of days since 1970-01-01.
 */
#include "output/long_date.h"

namespace qm {

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date.
long DaysFromCivil(int y, int m, int d) {
  // January and February count as months 10 and 11 of the year before, which puts the leap day at
  // the year's end.
  y -= m <= 2;
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yoe = y - era * 400;
  const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1970-01-01, y is 1969, era 4, yoe 369, doy 306 and doe 135080; 584388 + 135080 - 719468
  // gives 0.
  return era * 146097 + doe - 719468;
}

}  // namespace

std::string FormatLongDate(const DateTime& d) {
  static const char* const kWeekdays[] = {"Thursday", "Friday",  "Saturday", "Sunday",
                                          "Monday",   "Tuesday", "Wednesday"};
  static const char* const kMonths[] = {"January", "February", "March",     "April",
                                        "May",     "June",     "July",      "August",
                                        "September", "October", "November", "December"};
  if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > 31) return FormatDate(d);
  long days = DaysFromCivil(d.year, d.month, d.day);
  // The remainder of a negative count is negative, so 7 is added: 1969-12-31 is day -1, giving 6,
  // Wednesday.
  long weekday = ((days % 7) + 7) % 7;  // 1970-01-01 was a Thursday
  return std::string(kWeekdays[weekday]) + ", " + std::to_string(d.day) + " " +
         kMonths[d.month - 1] + " " + std::to_string(d.year);
}

}  // namespace qm

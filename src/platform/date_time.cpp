/*
 * Formats a DateTime through snprintf into fixed buffers and reads the # notation back with
 * sscanf, handing over a result only after the checks on field count, month and day have passed.
 */
#include "platform/date_time.h"

#include <cstdio>

namespace qm {

std::string FormatDate(const DateTime& d) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year, d.month, d.day);
  return buf;
}

std::string FormatWriteDate(const DateTime& d) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "#%04d-%02d-%02d %02d:%02d:%02d#", d.year, d.month, d.day,
                d.hour, d.minute, d.second);
  return buf;
}

bool ParseWriteDate(std::string_view text, DateTime& out) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (text.size() < 2 || text.front() != '#' || text.back() != '#') return false;
  std::string inner(text.substr(1, text.size() - 2));
  DateTime d;
  int n = std::sscanf(inner.c_str(), "%d-%d-%d %d:%d:%d", &d.year, &d.month, &d.day, &d.hour,
                      &d.minute, &d.second);
  // Three fields are a date alone, whose time stays 0:00:00 from the defaults; four or five are a
  // time cut short and fail.
  if (n != 3 && n != 6) return false;
  if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > 31) return false;
  out = d;
  return true;
}

}  // namespace qm

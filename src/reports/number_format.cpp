#include "reports/number_format.h"

#include <cmath>
#include <cstdio>

namespace qm {

std::string FormatOneDecimal(double value) {
  // Rounding the scaled value ourselves keeps 0.25 from printing as "0.2", as the
  // binary round-half-even of printf would.
  double tenths = std::round(value * 10.0);
  if (tenths == 0) tenths = 0;  // no "-0.0"
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.1f", tenths / 10.0);
  return buf;
}

std::string PadLeft(std::string text, size_t width) {
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

std::string RatioOneDecimal(double numerator, std::int64_t denominator) {
  if (denominator == 0) return "0.0";
  return FormatOneDecimal(numerator / static_cast<double>(denominator));
}

std::int64_t WholeRatio(std::int64_t numerator, std::int64_t denominator) {
  return denominator == 0 ? 0 : numerator / denominator;
}

}  // namespace qm

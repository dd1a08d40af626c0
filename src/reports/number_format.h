// Number texts of the reports: one decimal place, and right-aligned counts.
#pragma once

#include <cstdint>
#include <string>

namespace qm {

// The value with one decimal, halves rounded away from zero: 2.25 gives "2.3".
std::string FormatOneDecimal(double value);
// The text right-aligned in width columns; a longer text is kept whole.
std::string PadLeft(std::string text, size_t width);
// numerator / denominator with one decimal; "0.0" when there is nothing to divide by.
std::string RatioOneDecimal(double numerator, std::int64_t denominator);
// numerator \ denominator (integer division); 0 when there is nothing to divide by.
std::int64_t WholeRatio(std::int64_t numerator, std::int64_t denominator);

}  // namespace qm

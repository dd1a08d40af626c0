// Small pieces of the findings outputs appended to a string without a temporary string
// each: numbers, and Windows-1252 text as UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace qm {

// Whether every byte of text is below 0x80, where Windows-1252 and UTF-8 agree.
bool IsAscii(std::string_view text);
// Appends Windows-1252 text converted to UTF-8.
void AppendCp1252AsUtf8(std::string& out, std::string_view cp1252);
// Appends value in decimal.
void AppendNumber(std::string& out, long long value);

}  // namespace qm

// Small pieces of the findings outputs appended to a string without a temporary string
// each: numbers, and text in the project's code page as UTF-8.
#pragma once

#include <string>
#include <string_view>

#include "platform/code_page.h"

namespace qm {

// Whether every byte of text is below 0x80, where the code pages and UTF-8 agree.
bool IsAscii(std::string_view text);
// Appends text in the code page converted to UTF-8.
void AppendAnsiAsUtf8(std::string& out, const CodePage& codePage, std::string_view ansi);
// Appends value in decimal.
void AppendNumber(std::string& out, long long value);

}  // namespace qm

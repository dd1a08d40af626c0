// Small text routines of the file-header readers: line trimming, words, Basic numbers.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/code_page.h"

namespace qm::form_text {

// Blanks removed at both ends; then, while the line starts with a tab, the tab and the
// blanks around the rest go too. Tabs inside or at the end stay.
std::string_view TrimHeaderLine(std::string_view line);
// True when text begins with prefix under text comparison (false when text is shorter).
bool StartsWithNoCase(std::string_view text, std::string_view prefix);
// The n-th word (1-based) of line, words being ended by a blank, a line feed or a "-",
// trimmed of blanks; "" when the line has fewer words.
std::string_view HeaderWord(std::string_view line, int n);
// The name with extension of a DOS path (the text after its last "\\" or ":"; under a
// double-byte code page the second byte of a two-byte character is neither).
std::string_view NameWithExtension(std::string_view path, const CodePage& codePage);
// The text after the first occurrence of c; "" when c does not occur.
std::string_view TextAfter(std::string_view text, char c);
// The leading number of text as Basic's Val reads it (blanks skipped, optional sign,
// digits, a fraction); 0 when the text does not start with a number.
double BasicVal(std::string_view text);
// The leading hexadecimal digits of text (blanks skipped) as an unsigned number; 0 when
// none. Digits past the eighth are ignored.
std::uint32_t HexValue(std::string_view text);
// The value clamped into the 16-bit range that the records' indexes have.
int ClampToInt16(double value);

}  // namespace qm::form_text

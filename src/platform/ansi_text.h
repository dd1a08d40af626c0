// Windows-1252 text: case folding, the case-insensitive "text comparison" of names,
// and conversion to and from UTF-8 for display and host file names.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace qm {

// Folds one Windows-1252 byte to lower case: A-Z and the national capitals 192-222
// (except 215, the multiplication sign). Every other byte is returned unchanged.
// A table, inline: names are folded and compared byte by byte in every sort and search.
inline constexpr std::array<unsigned char, 256> kAnsiLowerTable = [] {
  std::array<unsigned char, 256> t{};
  for (int c = 0; c < 256; ++c) {
    bool upper = (c >= 'A' && c <= 'Z') || (c >= 192 && c <= 222 && c != 215);
    t[static_cast<size_t>(c)] = static_cast<unsigned char>(upper ? c + 32 : c);
  }
  return t;
}();
inline char AnsiToLower(char c) {
  return static_cast<char>(kAnsiLowerTable[static_cast<unsigned char>(c)]);
}
// Folds to upper case: a-z and 224-254 (except 247, the division sign).
char AnsiToUpper(char c);
std::string AnsiLower(std::string_view s);
std::string AnsiUpper(std::string_view s);

// Text comparison: bytes compared after folding to lower case, so a character of code
// 255 sorts after every letter (the sorts use it as a sentinel). Returns <0, 0 or >0.
int TextCompare(std::string_view a, std::string_view b);
inline bool TextEquals(std::string_view a, std::string_view b) {
  return a.size() == b.size() && TextCompare(a, b) == 0;
}
inline bool TextLess(std::string_view a, std::string_view b) { return TextCompare(a, b) < 0; }

// Removes trailing blanks (code 32) only, as fixed-length record texts are compared.
std::string_view RightTrim(std::string_view s);
// Removes leading and trailing blanks (code 32) only.
std::string_view TrimBlanks(std::string_view s);
// Removes leading blanks only; empty when s holds nothing else.
std::string_view SkipBlanks(std::string_view s);
// Removes leading and trailing blanks and tabs.
std::string_view TrimBlanksAndTabs(std::string_view s);

// The Unicode code point of a Windows-1252 byte; U+FFFD for the five unassigned ones.
char32_t DecodeCp1252(unsigned char c);
// Windows-1252 to UTF-8; the five unassigned codes map to U+FFFD.
std::string Cp1252ToUtf8(std::string_view s);
// UTF-8 to Windows-1252; characters outside the code page become '?'. Invalid UTF-8
// bytes are taken as Windows-1252 bytes already, so a mixed host name still converts.
std::string Utf8ToCp1252(std::string_view s);

}  // namespace qm

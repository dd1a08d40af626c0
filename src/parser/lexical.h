// Lexical helpers of both passes: normalising a line, prefix tests, comment removal and
// cutting a line into words, identifiers and tokens. Positions are byte offsets; every
// character class is over Windows-1252 bytes (codes 192-255 are letters).
//
// Each cutting helper comes in two forms: over a std::string_view remainder (no copy;
// the result views the same buffer) for the hot loops, and over a std::string& for
// callers that keep owned text. Both leave in the remainder the text after what they cut.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ansi_text.h"
#include "platform/code_page.h"

namespace qm {

// Classes of bytes for the identifier scanners, which look at every byte of every line.
inline constexpr unsigned char kIdentifierStartClass = 1;
inline constexpr unsigned char kIdentifierCharClass = 2;
// A lead byte of a double-byte code page: with the byte after it one letter, whatever
// that byte would be on its own (a trail byte may be a '\\', '_', '@' or a letter).
inline constexpr unsigned char kLeadByteClass = 4;
using ByteClasses = std::array<unsigned char, 256>;
// The classes under Windows-1252 and every other single-byte code page.
inline constexpr ByteClasses kIdentifierClasses = [] {
  ByteClasses t{};
  for (int c = 0; c < 256; ++c) {
    bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 192;
    t[static_cast<size_t>(c)] = static_cast<unsigned char>(
        (letter || c == '.' ? kIdentifierStartClass : 0) |
        (letter || (c >= '0' && c <= '9') || c == '_' ? kIdentifierCharClass : 0));
  }
  return t;
}();
// The classes of a code page's bytes: kIdentifierClasses under a single-byte code page;
// under a double-byte one every lead byte begins an identifier in a class of its own.
// Chosen once by whoever scans many lines; the tables never change.
const ByteClasses& DoubleByteClassesOf(const CodePage& codePage);
inline const ByteClasses& ByteClassesOf(const CodePage& codePage) {
  return codePage.IsDoubleByte() ? DoubleByteClassesOf(codePage) : kIdentifierClasses;
}

// A letter a-z or A-Z, a byte of code 192-255, or a period: may begin an identifier.
inline bool IsIdentifierStart(char c) {
  return kIdentifierClasses[static_cast<unsigned char>(c)] & kIdentifierStartClass;
}
// A digit, an underscore, a letter a-z or A-Z, or a byte of code 192-255.
inline bool IsIdentifierChar(char c) {
  return kIdentifierClasses[static_cast<unsigned char>(c)] & kIdentifierCharClass;
}

// Blanks removed at both ends; then, while the text begins with a tab, the tab and the
// blanks around the rest are removed. Tabs inside or at the end stay.
std::string_view TrimLine(std::string_view text);

// Windows-1252 lower-case folding as a table: the prefix tests run many times for every
// line.
inline constexpr const std::array<unsigned char, 256>& kAnsiFold = kAnsiLowerTable;
inline unsigned char AnsiFold(char c) { return kAnsiFold[static_cast<unsigned char>(c)]; }

// True when the first prefix.size() bytes of text equal prefix under text comparison
// (false when text is shorter).
inline bool StartsWithText(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (AnsiFold(text[i]) != AnsiFold(prefix[i])) return false;
  return true;
}

// The line without a trailing apostrophe or Rem comment (always a prefix of line). A
// marker inside a string literal is not a comment; an unterminated literal before the
// marker keeps the whole line.
std::string_view StripComment(std::string_view line);
void StripComment(std::string& line);

// The next identifier of rest, passing over string literals (a doubled quote stays
// inside the literal; the byte after the closing quote is passed over too), [bracketed]
// text and digits; a period may only begin one. Empty, and rest emptied, when none
// is found before the end or an apostrophe. A character of two bytes is a letter.
std::string_view NextIdentifier(std::string_view& rest, const ByteClasses& classes);
std::string NextIdentifier(std::string& rest, const ByteClasses& classes);
// NextIdentifier for one table of classes, for a loop over every word of every line:
// chosen once, it spares each call choosing between the two forms.
using IdentifierScanner = std::string_view (*)(std::string_view& rest, const ByteClasses& classes);
IdentifierScanner IdentifierScannerFor(const ByteClasses& classes);

// The next token for the declaration and parameter parsers: a word, one of = ( ) , or a
// string literal with its quotes (a doubled quote inside it gives one quote). Blanks,
// tabs and type characters !@$%&# before it are passed over. Empty, and rest emptied,
// when none is left or an apostrophe comes first. A character of two bytes stays whole.
std::string NextToken(std::string_view& rest, const ByteClasses& classes);
std::string NextToken(std::string& rest, const ByteClasses& classes);

// Cuts off the text up to and including the first blank, line feed or "-"; with none,
// all of rest (rest is then emptied).
std::string_view FirstWord(std::string_view& rest);
std::string FirstWord(std::string& rest);

// The n-th (1-based) word as FirstWord cuts it, or the n-th identifier as
// NextIdentifier finds it; empty when there are fewer. line is not changed.
std::string_view NthWord(std::string_view line, int n);
std::string_view NthIdentifier(std::string_view line, int n, const ByteClasses& classes);

// The text before the first separator; rest keeps the text after it. With no separator,
// all of rest (rest is then emptied).
std::string_view SplitAt(std::string_view& rest, std::string_view separator);
std::string SplitAt(std::string& rest, std::string_view separator);

// The first parenthesised group of item, parentheses included and blanks trimmed; item
// keeps the text after its ")". Empty, item unchanged, when no group closes.
std::string_view TakeParenGroup(std::string_view& item);
std::string TakeParenGroup(std::string& item);

// The smaller of two positions, ignoring a zero (0 only when both are 0).
inline std::int64_t MinNonZero(std::int64_t a, std::int64_t b) {
  if (b > a) return a == 0 ? b : a;
  return b == 0 ? a : b;
}

// Lower case of a keyword for comparisons (Windows-1252 folding).
std::string LowerWord(std::string_view s);
// LowerWord into out, whose room is kept for the next line.
void LowerWordInto(std::string& out, std::string_view s);
// The same by the code page's rules for names (CodePage::Lower): under a single-byte code
// page LowerWordInto itself.
inline void LowerWordInto(std::string& out, std::string_view s, const CodePage& codePage) {
  if (!codePage.IsDoubleByte()) return LowerWordInto(out, s);
  out.assign(s);
  codePage.LowerInPlace(out.data(), out.size());
}
// Whether s equals word (given in lower case) under text comparison, after trimming
// blanks from s.
bool IsWord(std::string_view s, std::string_view lowerWord);

}  // namespace qm

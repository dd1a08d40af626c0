/*
 * Cuts header lines into words and values and turns values into numbers. The form reader trims a
 * line, tests how it begins, then takes a word of it or the text after "=" and converts that. No
 * state is kept, and text that does not fit gives an empty view or 0, not an error. Returned views
 * point into the caller's text, which must outlive them.
 */
#include "parser/form_text.h"

#include "platform/ansi_text.h"

namespace qm::form_text {

std::string_view TrimHeaderLine(std::string_view line) {
  line = TrimBlanks(line);
  while (!line.empty() && line.front() == '\t') line = TrimBlanks(line.substr(1));
  return line;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  return TextEquals(text.substr(0, prefix.size()), prefix);
}

// Counts from 1: word 2 of "Begin Form Form1" is "Form". A "-" also ends a word, so class ids need
// SplitClassIdBegin.
std::string_view HeaderWord(std::string_view line, int n) {
  std::string_view word;
  for (int i = 0; i < n; ++i) {
    if (line.empty()) return {};
    size_t p = line.find_first_of(" \n-");
    if (p == std::string_view::npos) {
      word = line;
      line = {};
    } else {
      word = line.substr(0, p + 1);
      line.remove_prefix(p + 1);
    }
  }
  // The separator stays with the word; trimming takes off a blank, not a "-".
  return TrimBlanks(word);
}

std::string_view NameWithExtension(std::string_view path, const CodePage& codePage) {
  size_t slash = path.find_last_of("\\:");
  if (codePage.IsDoubleByte()) {
    // In a double-byte code page the second byte of a character can equal a backslash, so a plain
    // byte search could cut inside a character.
    slash = codePage.FindLastCharacter(path, '\\');
    if (size_t colon = path.rfind(':'); colon != std::string_view::npos && (slash == std::string_view::npos || colon > slash))
      slash = colon;
  }
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view TextAfter(std::string_view text, char c) {
  size_t p = text.find(c);
  return p == std::string_view::npos ? std::string_view{} : text.substr(p + 1);
}

// Stops at the first character that does not fit: " -1 'True" gives -1.
double BasicVal(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  double value = 0;
  bool any = false;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    value = value * 10 + (text[i++] - '0');
    any = true;
  }
  if (i < text.size() && text[i] == '.') {
    double scale = 0.1;
    for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, scale /= 10) {
      value += (text[i] - '0') * scale;
      any = true;
    }
  }
  if (!any) return 0;
  return negative ? -value : value;
}

std::uint32_t HexValue(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  std::uint32_t value = 0;
  // Eight digits fill 32 bits; "0032" gives 3 * 16 + 2 = 50.
  for (int digits = 0; i < text.size() && digits < 8; ++i, ++digits) {
    char c = text[i];
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else break;
    value = value * 16 + static_cast<std::uint32_t>(d);
  }
  return value;
}

int ClampToInt16(double value) {
  // Limits come before the cast, since converting a double outside int's range is undefined.
  if (value > 32767) return 32767;
  if (value < -32768) return -32768;
  return static_cast<int>(value);
}

}  // namespace qm::form_text

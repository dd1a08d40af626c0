/*
 * Converts between Windows-1252 and UTF-8, and folds, compares and trims Windows-1252 text byte by
 * byte. Both directions of conversion share one table for the codes 0x80 to 0x9F, read by index
 * when decoding and searched when encoding. The trimming functions return views into their
 * argument, so the text must outlive them; the folding and converting functions return new
 * strings.
 */
#include "platform/ansi_text.h"

#include <array>
#include <cstdint>

namespace qm {

namespace {

constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

// For example 0x20AC takes the three-byte branch and gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Returns -1 when the code page lacks the character. U+FFFD is refused because it only fills the
// table's unassigned slots; otherwise it would match the first of them and come out as 0x81.
int EncodeCp1252(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (size_t i = 0; i < kHighControls.size(); ++i)
    if (kHighControls[i] == cp && cp != 0xFFFD) return static_cast<int>(0x80 + i);
  return -1;
}

}  // namespace

char32_t DecodeCp1252(unsigned char c) {
  if (c >= 0x80 && c < 0xA0) return kHighControls[c - 0x80];
  return c;
}

char AnsiToUpper(char c) {
  auto u = static_cast<unsigned char>(c);
  // 255 stays as it is: 32 less is 223, which is not its capital.
  if ((u >= 'a' && u <= 'z') || (u >= 224 && u <= 254 && u != 247))
    return static_cast<char>(u - 32);
  return c;
}

std::string AnsiLower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = AnsiToLower(c);
  return out;
}

std::string AnsiUpper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = AnsiToUpper(c);
  return out;
}

int TextCompare(std::string_view a, std::string_view b) {
  size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    if (a[i] == b[i]) continue;  // equal bytes fold alike; names share long prefixes
    // Compared unsigned, since a signed char would put codes from 128 up before the letters.
    auto x = static_cast<unsigned char>(AnsiToLower(a[i]));
    auto y = static_cast<unsigned char>(AnsiToLower(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  // One text is a prefix of the other here, so the shorter sorts first: "ab" before "abc".
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

std::string_view RightTrim(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

std::string_view TrimBlanks(std::string_view s) {
  size_t first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return s.substr(s.size());
  return RightTrim(s.substr(first));
}

std::string_view SkipBlanks(std::string_view s) {
  size_t first = s.find_first_not_of(' ');
  return first == std::string_view::npos ? s.substr(s.size()) : s.substr(first);
}

std::string_view TrimBlanksAndTabs(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

std::string Cp1252ToUtf8(std::string_view s) {
  std::string out;
  out.reserve(s.size() + s.size() / 8);
  for (char c : s) AppendUtf8(out, DecodeCp1252(static_cast<unsigned char>(c)));
  return out;
}

std::string Utf8ToCp1252(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    auto c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the length; 0 marks a byte that cannot start a sequence.
    int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    bool valid = len > 0 && i + len <= s.size();
    char32_t cp = 0;
    if (valid) {
      // The mask drops the length bits, leaving 5, 4 or 3 payload bits for lengths 2, 3 and 4.
      cp = len == 1 ? c : (c & (0x7F >> len));
      for (int k = 1; k < len; ++k) {
        auto cc = static_cast<unsigned char>(s[i + k]);
        if ((cc & 0xC0) != 0x80) { valid = false; break; }
        cp = (cp << 6) | (cc & 0x3F);
      }
    }
    // Only one byte is consumed, so the next is tried as a start of its own: E9 74 keeps E9, then
    // reads 74 as "t".
    if (!valid) {
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    int b = EncodeCp1252(cp);
    out += b < 0 ? '?' : static_cast<char>(b);
    i += len;
  }
  return out;
}

}  // namespace qm

#include "parser/lexical.h"

#include <cstdint>
#include <cstring>

#include "platform/ansi_text.h"

namespace qm {

namespace {

constexpr size_t npos = std::string_view::npos;

inline unsigned char Fold(char c) { return AnsiFold(c); }

// First "rem " at or after from, under text comparison; npos when none. Every line is
// searched: the search goes from one r or R to the next (memchr) rather than byte by byte.
size_t FindRem(std::string_view s, size_t from) {
  size_t lower = s.find('r', from);
  size_t upper = s.find('R', from);
  for (;;) {
    const size_t i = lower < upper ? lower : upper;
    if (i == npos || i + 4 > s.size()) return npos;
    if (Fold(s[i + 1]) == 'e' && Fold(s[i + 2]) == 'm' && s[i + 3] == ' ') return i;
    if (i == lower)
      lower = s.find('r', i + 1);
    else
      upper = s.find('R', i + 1);
  }
}

// The first occurrence of a marker at or after a moving start. The start only grows,
// so a position found once stays the answer until the start passes it: every byte is
// searched at most once per call of StripComment.
class MarkerSearch {
 public:
  MarkerSearch(std::string_view s, char marker) : s_(s), marker_(marker) {}
  size_t From(size_t start) {
    if (!known_ || (found_ != npos && found_ < start)) {
      found_ = marker_ == 'r' ? FindRem(s_, start) : s_.find(marker_, start);
      known_ = true;
    }
    return found_;
  }

 private:
  std::string_view s_;
  char marker_;
  bool known_ = false;
  size_t found_ = npos;
};

bool IsTypeChar(char c) {
  return c == '!' || c == '@' || c == '$' || c == '%' || c == '&' || c == '#';
}

bool EndsWordToken(char c) {
  return IsTypeChar(c) || c == ',' || c == '(' || c == ')' || c == ' ' || c == '\t';
}

}  // namespace

namespace {

// Under a double-byte code page the bytes 192-255 that begin no character of two stay
// letters as under Windows-1252, and so do the half-width katakana of code page 932.
ByteClasses DoubleByteClasses(const CodePage& codePage) {
  ByteClasses t = kIdentifierClasses;
  for (int b = 0x80; b < 256; ++b) {
    auto& c = t[static_cast<size_t>(b)];
    if (codePage.IsLeadByte(static_cast<unsigned char>(b)))
      c = kIdentifierStartClass | kLeadByteClass;
    else if (codePage.Number() == 932 && b >= 0xA6 && b <= 0xDF)
      c = kIdentifierStartClass | kIdentifierCharClass;
  }
  return t;
}

}  // namespace

const ByteClasses& DoubleByteClassesOf(const CodePage& codePage) {
  static const std::array<ByteClasses, 4> tables = {DoubleByteClasses(CodePage(932)), DoubleByteClasses(CodePage(936)),
                                                    DoubleByteClasses(CodePage(949)), DoubleByteClasses(CodePage(950))};
  switch (codePage.Number()) {
    case 932: return tables[0];
    case 936: return tables[1];
    case 949: return tables[2];
    case 950: return tables[3];
    default: return kIdentifierClasses;
  }
}

std::string_view TrimLine(std::string_view text) {
  text = TrimBlanks(text);
  while (!text.empty() && text.front() == '\t') {
    text.remove_prefix(1);
    text = TrimBlanks(text);
  }
  return text;
}

// The text examined is line[base, end): a string literal that hides a marker moves base
// past its closing quote (the kept part before it stays as it is), a comment found
// moves end back to the marker. The result is therefore always a prefix of line.
std::string_view StripComment(std::string_view line) {
  size_t base = 0;
  size_t end = line.size();
  MarkerSearch apostrophes(line, '\'');
  MarkerSearch rems(line, 'r');
  MarkerSearch quotes(line, '"');
  for (;;) {
    // 1-based positions inside the examined text, 0 = none, so that "no marker" sorts
    // below every found one in the comparisons that follow.
    size_t qa = apostrophes.From(base);
    size_t ra = rems.From(base);
    size_t q = (qa != npos && qa < end) ? qa - base + 1 : 0;
    size_t r = (ra != npos && ra + 4 <= end) ? ra - base + 1 : 0;
    if (q == 0 && r == 0) break;
    size_t p;
    if (q > r) {
      p = q;
    } else {
      p = r;
      // "rem " is a statement only at the start or after a ":" (blanks between).
      for (size_t j = r - 1; j >= 1; --j) {
        char c = line[base + j - 1];
        if (c == ' ') {
          p = j;
        } else if (c == ':') {
          p = j;
          break;
        } else {
          p = 0;
          break;
        }
      }
      // A "rem " inside other text must not hide an earlier apostrophe comment.
      if (p == 0) p = q;
    }
    if (p == 0) break;
    size_t da = quotes.From(base);
    size_t d = (da != npos && da < end) ? da - base + 1 : 0;
    if (d > 0 && d < p) {
      size_t ea = quotes.From(da + 1);
      if (ea == npos || ea >= end) break;  // an unterminated literal hides the marker
      base = ea + 1;
    } else {
      end = base + p - 1;
    }
  }
  return line.substr(0, end);
}

void StripComment(std::string& line) {
  line.resize(StripComment(std::string_view(line)).size());
}

namespace {

// One source for both forms of the scanners: under a single-byte code page the classes
// are the constant table and no byte is a lead byte, so that form is the loop as it
// always was; only the double-byte form tests for lead bytes.
template <bool kDoubleByte>
std::string_view ScanIdentifier(std::string_view& rest, const ByteClasses& classes) {
  const size_t n = rest.size();
  size_t i = 0;
  while (i < n) {
    char ch = rest[i];
    if (classes[static_cast<unsigned char>(ch)] & kIdentifierStartClass) break;
    if (ch == '"') {
      size_t from = i + 1;
      size_t close;
      for (;;) {
        close = rest.find('"', from);
        if (close == npos) break;
        if (close + 1 < n && rest[close + 1] == '"') {  // a doubled quote: still inside
          from = close + 2;
          continue;
        }
        break;
      }
      if (close == npos) break;
      i = close + 2;
      continue;
    }
    if (ch == '[') {
      size_t close = rest.find(']', i + 1);
      if (close == npos) break;
      i = close + 2;
      continue;
    }
    if (ch == '\'') break;
    ++i;
  }
  if (i >= n || !(classes[static_cast<unsigned char>(rest[i])] & kIdentifierStartClass)) {
    rest = {};
    return {};
  }
  size_t k = i + 1;
  if constexpr (kDoubleByte) {
    // A lead byte takes the byte after it along, whatever that byte is on its own.
    if (classes[static_cast<unsigned char>(rest[i])] & kLeadByteClass) ++k;
    while (k < n) {
      const unsigned char c = classes[static_cast<unsigned char>(rest[k])];
      if (c & kIdentifierCharClass)
        ++k;
      else if (c & kLeadByteClass)
        k += 2;
      else
        break;
    }
    if (k > n) k = n;  // a lead byte cut off at the end
  } else {
    while (k < n && (classes[static_cast<unsigned char>(rest[k])] & kIdentifierCharClass)) ++k;
  }
  std::string_view word = rest.substr(i, k - i);
  rest.remove_prefix(k);
  return word;
}

}  // namespace

std::string_view NextIdentifier(std::string_view& rest, const ByteClasses& classes) {
  if (&classes == &kIdentifierClasses) return ScanIdentifier<false>(rest, kIdentifierClasses);
  return ScanIdentifier<true>(rest, classes);
}

IdentifierScanner IdentifierScannerFor(const ByteClasses& classes) {
  return &classes == &kIdentifierClasses ? &ScanIdentifier<false> : &ScanIdentifier<true>;
}

std::string NextIdentifier(std::string& rest, const ByteClasses& classes) {
  std::string_view view(rest);
  std::string word(NextIdentifier(view, classes));
  rest.erase(0, rest.size() - view.size());
  return word;
}

namespace {

template <bool kDoubleByte>
std::string ScanToken(std::string_view& rest, [[maybe_unused]] const ByteClasses& classes) {
  const size_t n = rest.size();
  size_t i = 0;
  while (i < n) {
    char ch = rest[i];
    if (ch == '\'') break;
    if (ch == ' ' || ch == '\t' || IsTypeChar(ch)) {
      ++i;
      continue;
    }
    if (ch == '"') {
      std::string token(1, '"');
      size_t from = i + 1;
      for (;;) {
        size_t close = rest.find('"', from);
        if (close == npos) {
          token.append(rest.substr(from));
          token += '"';
          rest = {};
          return token;
        }
        token.append(rest.substr(from, close - from));
        token += '"';
        if (close + 1 < n && rest[close + 1] == '"') {
          from = close + 2;
          continue;
        }
        rest.remove_prefix(close + 1);
        return token;
      }
    }
    if (ch == '=' || ch == '(' || ch == ')' || ch == ',') {
      rest.remove_prefix(i + 1);
      return std::string(1, ch);
    }
    size_t j = i;
    if constexpr (kDoubleByte) {
      while (j < n) {
        if (classes[static_cast<unsigned char>(rest[j])] & kLeadByteClass)
          j += 2;  // a trail byte may look like "@"
        else if (EndsWordToken(rest[j]))
          break;
        else
          ++j;
      }
      if (j > n) j = n;
    } else {
      ++j;
      while (j < n && !EndsWordToken(rest[j])) ++j;
    }
    std::string token(rest.substr(i, j - i));
    rest.remove_prefix(j);
    return token;
  }
  rest = {};
  return {};
}

}  // namespace

std::string NextToken(std::string_view& rest, const ByteClasses& classes) {
  if (&classes == &kIdentifierClasses) return ScanToken<false>(rest, kIdentifierClasses);
  return ScanToken<true>(rest, classes);
}

std::string NextToken(std::string& rest, const ByteClasses& classes) {
  std::string_view view(rest);
  std::string token = NextToken(view, classes);
  rest.erase(0, rest.size() - view.size());
  return token;
}

std::string_view FirstWord(std::string_view& rest) {
  size_t p = rest.find_first_of(" \n-");
  if (p == npos) {
    std::string_view word = rest;
    rest = {};
    return word;
  }
  std::string_view word = rest.substr(0, p + 1);
  rest.remove_prefix(p + 1);
  return word;
}

std::string FirstWord(std::string& rest) {
  std::string_view view(rest);
  std::string word(FirstWord(view));
  rest.erase(0, rest.size() - view.size());
  return word;
}

std::string_view NthWord(std::string_view line, int n) {
  std::string_view word;
  for (int i = 0; i < n; ++i) word = FirstWord(line);
  return word;
}

std::string_view NthIdentifier(std::string_view line, int n, const ByteClasses& classes) {
  std::string_view word;
  for (int i = 0; i < n; ++i) word = NextIdentifier(line, classes);
  return word;
}

std::string_view SplitAt(std::string_view& rest, std::string_view separator) {
  size_t p = rest.find(separator);
  if (p == npos) {
    std::string_view before = rest;
    rest = {};
    return before;
  }
  std::string_view before = rest.substr(0, p);
  rest.remove_prefix(p + separator.size());
  return before;
}

std::string SplitAt(std::string& rest, std::string_view separator) {
  std::string_view view(rest);
  std::string before(SplitAt(view, separator));
  rest.erase(0, rest.size() - view.size());
  return before;
}

// The walk keeps going over the length item had at the start, so after a group has
// been cut off the following positions are those of the shortened item: a later group
// that falls within them replaces the result.
std::string_view TakeParenGroup(std::string_view& item) {
  const size_t length = item.size();
  int depth = 0;
  size_t start = 0;
  std::string_view result;
  for (size_t i = 0; i < length && i < item.size(); ++i) {
    char c = item[i];
    if (c == '(') {
      if (depth == 0) start = i;
      ++depth;
    } else if (c == ')') {
      --depth;
      if (depth == 0) {
        result = TrimBlanks(item.substr(start, i - start + 1));
        item.remove_prefix(i + 1);
      }
    }
  }
  return result;
}

std::string TakeParenGroup(std::string& item) {
  std::string_view view(item);
  std::string group(TakeParenGroup(view));
  item.erase(0, item.size() - view.size());
  return group;
}

std::string LowerWord(std::string_view s) {
  std::string out;
  LowerWordInto(out, s);
  return out;
}

void LowerWordInto(std::string& out, std::string_view s) {
  out.assign(s);
  // Every source line passes here: eight plain ASCII bytes at a time get their capitals
  // lowered together (0x20 added to each byte from 'A' to 'Z'); the rest byte by byte.
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
  constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
  char* p = out.data();
  const size_t n = out.size();
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t x;
    std::memcpy(&x, p + i, 8);
    if (x & kHighBits) {
      for (size_t k = i; k < i + 8; ++k) p[k] = static_cast<char>(Fold(p[k]));
      continue;
    }
    const std::uint64_t atLeastA = x + (0x80 - 'A') * kOnes;       // high bit: byte >= 'A'
    const std::uint64_t aboveZ = x + (0x80 - 'Z' - 1) * kOnes;     // high bit: byte > 'Z'
    x |= ((atLeastA ^ aboveZ) & kHighBits) >> 2;                   // 0x80 >> 2 = 0x20
    std::memcpy(p + i, &x, 8);
  }
  for (; i < n; ++i) p[i] = static_cast<char>(Fold(p[i]));
}

bool IsWord(std::string_view s, std::string_view lowerWord) {
  s = TrimBlanks(s);
  return s.size() == lowerWord.size() && StartsWithText(s, lowerWord);
}

}  // namespace qm

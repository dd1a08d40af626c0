#include "xref/like_pattern.h"

namespace qm {

namespace {

constexpr size_t kNone = std::string_view::npos;

// Matches c against the list that starts after "[" at pattern[p]; end becomes the
// index after the closing "]", or kNone when the list never closes.
bool MatchCharList(unsigned char c, std::string_view pattern, size_t p, size_t& end) {
  bool negate = p < pattern.size() && pattern[p] == '!';
  if (negate) ++p;
  bool found = false;
  while (p < pattern.size() && pattern[p] != ']') {
    auto low = static_cast<unsigned char>(pattern[p]);
    if (p + 2 < pattern.size() && pattern[p + 1] == '-' && pattern[p + 2] != ']') {
      auto high = static_cast<unsigned char>(pattern[p + 2]);
      if (c >= low && c <= high) found = true;
      p += 3;
    } else {
      if (c == low) found = true;
      ++p;
    }
  }
  if (p >= pattern.size()) {
    end = kNone;
    return false;
  }
  end = p + 1;
  return found != negate;
}

// Whether text[t] matches the single-character element at pattern[p] (not "*");
// next becomes the index after that element, kNone for an unclosed list.
bool MatchOne(char tc, std::string_view pattern, size_t p, size_t& next) {
  char pc = pattern[p];
  next = p + 1;
  if (pc == '?') return true;
  if (pc == '#') return tc >= '0' && tc <= '9';
  if (pc == '[') return MatchCharList(static_cast<unsigned char>(tc), pattern, p + 1, next);
  return tc == pc;
}

}  // namespace

bool LikeMatch(std::string_view text, std::string_view pattern) {
  // Greedy with one back-track point: the latest "*" takes one more character
  // whenever the rest of the pattern fails.
  size_t t = 0, p = 0;
  size_t starP = kNone, starT = 0;
  while (t < text.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      starP = ++p;
      starT = t;
      continue;
    }
    size_t next = kNone;
    if (p < pattern.size() && MatchOne(text[t], pattern, p, next)) {
      ++t;
      p = next;
      continue;
    }
    if (p < pattern.size() && pattern[p] == '[' && next == kNone) return false;
    if (starP == kNone) return false;
    p = starP;
    t = ++starT;
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace qm

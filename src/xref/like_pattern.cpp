#include "xref/like_pattern.h"

namespace qm {

namespace {

constexpr size_t kNone = std::string_view::npos;

// A character of text or pattern: its bytes as one number (a two-byte character's
// lead byte high) and how many bytes it takes.
struct Character {
  unsigned value;
  size_t size;
};

Character CharacterAt(const CodePage& codePage, std::string_view s, size_t i) {
  auto first = static_cast<unsigned char>(s[i]);
  if (i + 1 < s.size() && codePage.IsLeadByte(first))
    return {(static_cast<unsigned>(first) << 8) | static_cast<unsigned char>(s[i + 1]), 2};
  return {first, 1};
}

// Matches c against the list that starts after "[" at pattern[p]; end becomes the
// index after the closing "]", or kNone when the list never closes.
bool MatchCharList(const CodePage& codePage, unsigned c, std::string_view pattern, size_t p, size_t& end) {
  bool negate = p < pattern.size() && pattern[p] == '!';
  if (negate) ++p;
  bool found = false;
  while (p < pattern.size() && pattern[p] != ']') {
    Character low = CharacterAt(codePage, pattern, p);
    size_t dash = p + low.size;
    if (dash + 1 < pattern.size() && pattern[dash] == '-' && pattern[dash + 1] != ']') {
      Character high = CharacterAt(codePage, pattern, dash + 1);
      if (c >= low.value && c <= high.value) found = true;
      p = dash + 1 + high.size;
    } else {
      if (c == low.value) found = true;
      p = dash;
    }
  }
  if (p >= pattern.size()) {
    end = kNone;
    return false;
  }
  end = p + 1;
  return found != negate;
}

// Whether the character tc of text matches the single-character element at pattern[p]
// (not "*"); next becomes the index after that element, kNone for an unclosed list.
bool MatchOne(const CodePage& codePage, Character tc, std::string_view pattern, size_t p, size_t& next) {
  Character pc = CharacterAt(codePage, pattern, p);
  next = p + pc.size;
  if (pc.value == '?') return true;
  if (pc.value == '#') return tc.value >= '0' && tc.value <= '9';
  if (pc.value == '[') return MatchCharList(codePage, tc.value, pattern, p + 1, next);
  return tc.value == pc.value;
}

}  // namespace

bool LikeMatch(std::string_view text, std::string_view pattern, const CodePage& codePage) {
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
    Character tc = CharacterAt(codePage, text, t);
    if (p < pattern.size() && MatchOne(codePage, tc, pattern, p, next)) {
      t += tc.size;
      p = next;
      continue;
    }
    if (p < pattern.size() && pattern[p] == '[' && next == kNone) return false;
    if (starP == kNone) return false;
    p = starP;
    starT += CharacterAt(codePage, text, starT).size;
    t = starT;
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace qm

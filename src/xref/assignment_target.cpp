#include "xref/assignment_target.h"

#include "platform/ansi_text.h"

namespace qm {

namespace {

bool BeginsWithEquals(std::string_view s) {
  s = SkipBlanks(s);
  return !s.empty() && s.front() == '=';
}

// The member's text from position from on (past its period): at the first blank or tab,
// whether "=" follows; at an "=" before one, true.
bool MemberIsAssigned(std::string_view text, size_t from) {
  for (size_t i = from; i < text.size(); ++i) {
    char c = text[i];
    if (c == ' ' || c == '\t') return BeginsWithEquals(text.substr(i));
    if (c == '=') return true;
  }
  return false;
}

}  // namespace

bool IsAssignmentTarget(std::string_view rest, bool atStatementStart, bool memberMode) {
  if (!atStatementStart) return false;
  rest = SkipBlanks(rest);
  if (memberMode) {
    // rest is the member's text with its period already taken into the word.
    return MemberIsAssigned(rest, 0);
  }
  if (rest.empty()) return false;
  if (rest.front() == '=') return true;
  if (rest.front() == '.') return MemberIsAssigned(rest, 1);
  if (rest.front() == '(') {
    size_t close = rest.find(')');
    return close != std::string_view::npos && BeginsWithEquals(rest.substr(close + 1));
  }
  return false;
}

}  // namespace qm

// Whether the word just resolved is assigned, judged from the text that follows it.
#pragma once

#include <string_view>

namespace qm {

// True when the statement may start with the word (atStatementStart) and rest, the
// text after the word, makes it the target: "= ...", "(...) = ..." (up to the first
// ")"), or ".member = ..." (a member; the word itself only in memberMode, where rest
// is the text after the word's own period).
bool IsAssignmentTarget(std::string_view rest, bool atStatementStart, bool memberMode);

}  // namespace qm

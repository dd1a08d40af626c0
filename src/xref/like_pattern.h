// The wildcard match of the Basic Like operator, as the Find dialog searches names.
#pragma once

#include <string_view>

namespace qm {

// True when text matches pattern: "?" any one character, "*" any run (also none),
// "#" one digit, "[abc]" / "[a-z]" one character of the list, "[!...]" one character
// not in it; every other character matches itself, exactly. A "[" without its "]"
// matches nothing, so a malformed pattern finds no name.
bool LikeMatch(std::string_view text, std::string_view pattern);

}  // namespace qm

// The wildcard match of the Basic Like operator, as the Find dialog searches names.
#pragma once

#include <string_view>

#include "platform/code_page.h"

namespace qm {

// True when text matches pattern: "?" any one character, "*" any run (also none),
// "#" one digit, "[abc]" / "[a-z]" one character of the list, "[!...]" one character
// not in it; every other character matches itself, exactly. A "[" without its "]"
// matches nothing, so a malformed pattern finds no name. Under a double-byte code page
// a two-byte character is one character of text and pattern alike (its second byte is
// never a "[" or a "]"), and ranges order such characters by their two bytes.
bool LikeMatch(std::string_view text, std::string_view pattern, const CodePage& codePage);

}  // namespace qm

// Fixed-length record texts. Records keep the text cut to its length with trailing
// blanks removed; the blank-padded form is produced where a text is shown "as stored".
#pragma once

#include <string>
#include <string_view>

#include "platform/code_page.h"

namespace qm {

inline constexpr size_t kNameLength = 64;
inline constexpr size_t kDisplayNameLength = 72;
inline constexpr size_t kBoundsLength = 60;
inline constexpr size_t kDeclTextLength = 180;
inline constexpr size_t kPictureFileLength = 75;
inline constexpr size_t kPicturePropertyLength = 40;

// The text as a record of that length stores it: cut, then trailing blanks removed. A
// two-byte character the length would split is left out whole.
inline std::string FixedText(std::string_view s, size_t length, const CodePage& codePage) {
  if (s.size() > length) s = s.substr(0, codePage.WholeCharactersWithin(s, length));
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return std::string(s);
}

// The stored text padded with blanks to its full length.
inline std::string PaddedText(std::string_view s, size_t length) {
  std::string out(s.substr(0, length < s.size() ? length : s.size()));
  out.resize(length, ' ');
  return out;
}

}  // namespace qm

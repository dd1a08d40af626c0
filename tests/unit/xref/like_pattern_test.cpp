#include "xref/like_pattern.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(LikeMatch, WildcardRules) {
  struct Case { const char* text; const char* pattern; bool match; } cases[] = {
      // literal characters match exactly, also in case
      {"form_load", "form_load", true},
      {"Form_Load", "form_load", false},
      {"form", "form_load", false},
      // ? is one character, never none
      {"x ", "x?", true},
      {"x", "x?", false},
      {"xy", "x?", true},
      // * is any run, also none, anywhere
      {"form_load", "*load*", true},
      {"load", "*load*", true},
      {"unload_me", "*load*", true},
      {"lod", "*load*", false},
      {"abcabd", "*abd", true},  // the star has to give back what it took
      {"", "*", true},
      {"", "", true},
      {"a", "", false},
      // # is one digit
      {"text1", "text#", true},
      {"textx", "text#", false},
      // lists, ranges, negation
      {"cmd", "[abc]md", true},
      {"dmd", "[abc]md", false},
      {"m", "[a-z]", true},
      {"M", "[a-z]", false},
      {"1", "[!a-z]", true},
      {"q", "[!a-z]", false},
      {"-", "[a-]", true},
      // a list that never closes finds nothing
      {"a", "[a", false},
      {"abc", "*[a", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LikeMatch(c.text, c.pattern, CodePage::Windows1252()), c.match) << '"' << c.text << "\" Like \"" << c.pattern << '"';
}

// Under a double-byte code page a wildcard takes a whole character, and the second byte
// of one is no wildcard: "ー" is 81 5B, its second byte a "[".
TEST(LikeMatch, TwoByteCharactersAreOneCharacter) {
  struct Case { const char* text; const char* pattern; bool match; } cases[] = {
      {"\x95\x5C\x8E\xA6", "?\x8E\xA6", true},          // 表示 Like ?示
      {"\x95\x5C\x8E\xA6", "??", true},
      {"\x95\x5C\x8E\xA6", "???", false},
      {"\x81\x5B" "abc", "\x81\x5B*", true},            // ーabc Like ー*
      {"\x95\x5C", "[\x95\x5C\x8E\xA6]", true},        // 表 Like [表示]
      {"\x95\x41", "[\x95\x5C\x8E\xA6]", false},       // 95 41 shares only the first byte
      {"\x95\x5C", "[\x95\x40-\x95\x7E]", true},       // a range of two-byte characters
      {"x\x95\x5C" "y", "*\x5C*", false},                 // a second byte is not a character
  };
  const CodePage japanese(932);
  for (const Case& c : cases)
    EXPECT_EQ(LikeMatch(c.text, c.pattern, japanese), c.match) << c.pattern;
}

}  // namespace
}  // namespace qm

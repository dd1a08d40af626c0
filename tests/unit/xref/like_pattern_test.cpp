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
    EXPECT_EQ(LikeMatch(c.text, c.pattern), c.match) << '"' << c.text << "\" Like \"" << c.pattern << '"';
}

}  // namespace
}  // namespace qm

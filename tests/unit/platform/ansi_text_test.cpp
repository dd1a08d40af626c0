#include "platform/ansi_text.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(AnsiText, TextComparisonFoldsNationalLetters) {
  struct Case { const char* a; const char* b; int sign; } cases[] = {
      {"ABC", "abc", 0},
      {"\xC9t\xE9", "\xE9T\xC9", 0},  // Été / éTÉ
      {"(declarations)", "alpha", -1},
      {"alpha", "Beta", -1},
      {"Zeta", "\xFF", -1},            // the sentinel of code 255 sorts last
      {"\xDF", "\xFF", -1},            // ß has no upper case
      {"ab", "abc", -1},
      {"a_b", "ab", -1},
  };
  for (const auto& c : cases) {
    int r = TextCompare(c.a, c.b);
    EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
  }
}

TEST(AnsiText, Utf8RoundTripAndInvalidBytes) {
  EXPECT_EQ(Cp1252ToUtf8("M\xD3" "DULO\x80"), "M\xC3\x93" "DULO\xE2\x82\xAC");
  EXPECT_EQ(Utf8ToCp1252("m\xC3\xB3" "dulo\xE2\x82\xAC"), "m\xF3" "dulo\x80");
  EXPECT_EQ(Utf8ToCp1252("x\xF3y"), "x\xF3y");  // a lone Latin-1 byte stays itself
  EXPECT_EQ(Utf8ToCp1252("\xE4\xB8\xAD"), "?");  // outside the code page
  EXPECT_EQ(AnsiUpper("m\xF3" "dulo"), "M\xD3" "DULO");
}

}  // namespace
}  // namespace qm

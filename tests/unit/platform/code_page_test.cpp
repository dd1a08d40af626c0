#include "platform/code_page.h"

#include <gtest/gtest.h>

#include "platform/ansi_text.h"
#include "platform/name_case.h"

namespace qm {
namespace {

// Greek "Χημικά" and Japanese "データ" as their authors' Windows saved them, and in UTF-8.
constexpr char kChemicals1253[] = "\xD7\xE7\xEC\xE9\xEA\xDC";
constexpr char kChemicalsUtf8[] = "\xCE\xA7\xCE\xB7\xCE\xBC\xCE\xB9\xCE\xBA\xCE\xAC";
constexpr char kData932[] = "\x83\x66\x81\x5B\x83\x5E";
constexpr char kDataUtf8[] = "\xE3\x83\x87\xE3\x83\xBC\xE3\x82\xBF";

TEST(CodePage, AcceptsTheWindowsAnsiCodePagesOnly) {
  struct Case { const char* text; int number; } cases[] = {
      {"1253", 1253}, {" 932 ", 932}, {"874", 874}, {"1250", 1250}, {"1258", 1258},
      {"949", 949},   {"1252", 1252},
      // Not ANSI code pages, or no number at all.
      {"1259", 0}, {"850", 0}, {"65001", 0}, {"-1253", 0}, {"12a", 0}, {"", 0}, {"0", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(CodePage::Parse(c.text).value_or(0), c.number) << c.text;
  EXPECT_EQ(CodePage(437).Number(), 1252);  // anything else is the default
}

TEST(CodePage, ConvertsThroughTheSystemConverter) {
  struct Case { int codePage; std::string ansi; std::string utf8; } cases[] = {
      {1253, kChemicals1253, kChemicalsUtf8},
      {932, kData932, kDataUtf8},
      {1251, "\xC4\xE0\xED\xED\xFB\xE5", "\xD0\x94\xD0\xB0\xD0\xBD\xD0\xBD\xD1\x8B\xD0\xB5"},  // Данные
      {1252, "M\xD3" "DULO\x80", "M\xC3\x93" "DULO\xE2\x82\xAC"},
      {949, "\xB5\xA5\xC0\xCC\xC5\xCD", "\xEB\x8D\xB0\xEC\x9D\xB4\xED\x84\xB0"},  // 데이터
      {1258, "\xC3n", "\xC4\x82n"},  // Ăn: the converter composes, and must give the letter up
  };
  for (const Case& c : cases) {
    CodePage cp(c.codePage);
    EXPECT_EQ(cp.ToUtf8(c.ansi), c.utf8) << c.codePage;
    EXPECT_EQ(cp.FromUtf8(c.utf8), c.ansi) << c.codePage;
  }
}

TEST(CodePage, BytesWithoutACharacterAndCharactersWithoutBytes) {
  CodePage greek(1253), japanese(932);
  EXPECT_EQ(greek.ToUtf8("a\xAA" "b"), "a\xEF\xBF\xBD" "b");      // unassigned in 1253
  EXPECT_EQ(japanese.ToUtf8("ab\x83"), "ab\xEF\xBF\xBD");          // a lead byte cut off
  EXPECT_EQ(greek.FromUtf8("x\xE4\xB8\xADy"), "x?y");               // a CJK character
  EXPECT_EQ(greek.FromUtf8("x\xD7y"), "x\xD7y");                    // not UTF-8: kept as a byte
  EXPECT_EQ(japanese.FromUtf8(std::string(kDataUtf8) + "\xFF"), std::string(kData932) + "\xFF");
  // Windows-1252 stays exactly the conversion the program always had.
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(CodePage().ToUtf8(all), Cp1252ToUtf8(all));
  EXPECT_EQ(CodePage().Upper(all), AnsiUpper(all));
}

TEST(CodePage, UpperCaseFollowsTheCodePage) {
  // Greek small letters beyond 1252's rules: final sigma, omicron with tonos, chi.
  EXPECT_EQ(CodePage(1253).Upper("\xEB\xEF\xE3\xEF\xF2\xFC\xF7"), "\xCB\xCF\xC3\xCF\xD3\xBC\xD7");
  // Cyrillic "ч" and "я" sit where Windows-1252 has no letters to fold.
  EXPECT_EQ(CodePage(1251).Upper("\xF7\xFF"), "\xD7\xDF");
  // A trail byte that looks like a small letter is part of its character ("デ" is 83 66).
  EXPECT_EQ(CodePage(932).Upper(std::string(kData932) + ".bas"), std::string(kData932) + ".BAS");
  EXPECT_TRUE(CodePage(932).IsLeadByte(0x83));
  EXPECT_FALSE(CodePage(932).IsLeadByte(0xB1));  // a half-width katakana stands alone
  EXPECT_FALSE(CodePage(1253).IsLeadByte(0x83));
}

TEST(CodePage, LowerCaseForNamesLeavesTwoByteCharactersWhole) {
  struct Case {
    int codePage;
    const char* in;
    const char* out;
  } cases[] = {
      // "ア" (83 41) must not become "ヂ" (83 61); "Ｂ" (82 61) keeps its trail byte too.
      {932, "\x83\x41Total\x82\x61", "\x83\x41total\x82\x61"},
      // A half-width katakana (C3) would turn into a lead byte (E3) by the 1252 rules.
      {932, "\xC3X", "\xC3x"},
      {936, "\xCA\xFD" "AB", "\xCA\xFD" "ab"},  // "数": lead byte CA is no capital here
      {949, "\xC7\xD1Q", "\xC7\xD1q"},          // "한"
      {950, "\xB3\x5CZ", "\xB3\x5Cz"},          // "許", trail byte 5C
      {1252, "\xC0Z\x83\x41", "\xE0z\x83\x61"},  // single-byte: the Windows-1252 rules
      {1253, "\xC1Z", "\xE1z"},
  };
  for (const Case& c : cases) EXPECT_EQ(CodePage(c.codePage).Lower(c.in), c.out) << c.codePage;
}

// Names compared: the Windows-1252 order under every single-byte code page; under a
// double-byte one only A-Z folded outside two-byte characters.
TEST(CodePage, ComparesNamesAsTheAnalysisDoes) {
  struct Case {
    int codePage;
    const char* a;
    const char* b;
    int order;
  } cases[] = {
      {932, "\x89\x41", "\x89\x61", -1},          // 陰 and 餌: two names
      {932, "\x89\x41x", "\x89\x41X", 0},         // ASCII letters fold
      {932, "\x83\x41", "\x83\x41_", -1},         // a prefix first
      {932, "\xC3", "\xE3", -1},                  // single-byte katakana keep their bytes
      {932, "A\x89\x41", "_", 1},                 // "_" before letters, as in 1252
      {936, "\xCA\xFD" "ab", "\xCA\xFD" "AB", 0},
      {950, "\xB3\x5C", "\xB3\x7C", -1},
      {1252, "\x89\x41", "\x89\x61", 0},          // the 1252 rules take them for one
      {1252, "\xC0", "\xE0", 0},
      {1253, "\xC1z", "\xE1Z", 0},
  };
  for (const Case& c : cases) {
    const CodePage codePage(c.codePage);
    SCOPED_TRACE(std::to_string(c.codePage) + " " + c.a);
    auto sign = [](int v) { return (v > 0) - (v < 0); };
    EXPECT_EQ(sign(codePage.CompareNames(c.a, c.b)), c.order);
    EXPECT_EQ(sign(codePage.CompareNames(c.b, c.a)), -c.order);
    EXPECT_EQ(codePage.NamesEqual(c.a, c.b), c.order == 0);
    // The order is that of the folded names.
    EXPECT_EQ(sign(codePage.Lower(c.a).compare(codePage.Lower(c.b))), c.order);
  }
  EXPECT_TRUE(CodePage(932).StartsWithName("\x89\x41_Click", "\x89\x41"));
  EXPECT_FALSE(CodePage(932).StartsWithName("\x89\x61_Click", "\x89\x41"));
  EXPECT_FALSE(CodePage(932).StartsWithName("\x89\x41_Click", "\x89"));  // half a character
}

TEST(NameCase, CapitalsWithoutAccentsFindGreekNames) {
  CodePage greek(1253);
  EXPECT_EQ(NameCaseKey(greek, "\xD7\xC7\xCC\xC9\xCA\xC1.BAS"),  // ΧΗΜΙΚΑ.BAS
            HostNameCaseKey(greek, std::string(kChemicalsUtf8) + ".bas"));
  EXPECT_NE(NameCaseKey(greek, "\xD7\xC7\xCC\xC9\xCA\xC1"), NameCaseKey(greek, "\xD7\xC7\xCC\xC9\xCA"));
  // Latin names keep their plain folding in every code page, Turkish included.
  EXPECT_EQ(NameCaseKey(CodePage(1254), "LISTE.BAS"), HostNameCaseKey(CodePage(1254), "liste.bas"));
}

}  // namespace
}  // namespace qm

/*
 * Pins down how form header text is cut up: leading numbers, hexadecimal offsets, the n-th word of
 * a line, trimmed blanks and prefixes matched without regard to case.
 */
#include "parser/form_text.h"

#include <gtest/gtest.h>

namespace qm::form_text {
namespace {

TEST(FormText, NumbersAsThePropertyLinesWriteThem) {
  // Reading stops at the first character that cannot belong to the number, so the trailing comment
  // drops out and a bare word gives 0.
  EXPECT_EQ(BasicVal("   -1  'True"), -1);
  EXPECT_EQ(BasicVal(" 0   'False"), 0);
  EXPECT_EQ(BasicVal("12.5x"), 12.5);
  EXPECT_EQ(BasicVal("True"), 0);
  EXPECT_EQ(BasicVal(""), 0);
  // Offsets past 32 K stay positive; a quoted or empty offset reads as 0.
  EXPECT_EQ(HexValue("8A3C"), 0x8A3Cu);
  EXPECT_EQ(HexValue(" 0a3c 'x"), 0xA3Cu);
  // Only the first eight digits count; the 9 is dropped.
  EXPECT_EQ(HexValue("123456789"), 0x12345678u);
  EXPECT_EQ(HexValue("\"01\""), 0u);
  EXPECT_EQ(ClampToInt16(70000), 32767);
}

TEST(FormText, WordsAndTrimming) {
  struct Case { const char* line; int n; const char* word; } cases[] = {
      {"Begin VB.Form frmMain ", 2, "VB.Form"},
      {"Begin VB.Form frmMain ", 3, "frmMain"},
      {"Begin Form", 3, ""},
      {"Begin  Form F", 2, ""},  // every blank ends a word
      {"Begin Label Label-1", 3, "Label-"},
  };
  for (const auto& c : cases) EXPECT_EQ(HeaderWord(c.line, c.n), c.word) << c.line << " #" << c.n;
  EXPECT_EQ(TrimHeaderLine(" \t \tBegin Form F\t "), "Begin Form F\t");
  EXPECT_TRUE(StartsWithNoCase("BEGIN form", "begin "));
  EXPECT_FALSE(StartsWithNoCase("Beg", "begin "));
}

}  // namespace
}  // namespace qm::form_text

#include "parser/lexical.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qm {
namespace {

// Every identifier NextIdentifier finds, in order, until it returns "".
std::vector<std::string> AllIdentifiers(std::string_view line, const ByteClasses& classes = kIdentifierClasses) {
  std::vector<std::string> out;
  for (int guard = 0; guard < 100; ++guard) {
    std::string_view word = NextIdentifier(line, classes);
    if (word.empty()) break;
    out.emplace_back(word);
  }
  return out;
}

std::vector<std::string> AllTokens(std::string_view line, const ByteClasses& classes = kIdentifierClasses) {
  std::vector<std::string> out;
  for (int guard = 0; guard < 100; ++guard) {
    std::string token = NextToken(line, classes);
    if (token.empty()) break;
    out.push_back(token);
  }
  return out;
}

using Words = std::vector<std::string>;

TEST(Lexical, TrimLineDropsBlanksAndLeadingTabs) {
  struct Case { const char* in; const char* out; } cases[] = {
      {"  Dim x  ", "Dim x"},
      {"\t  \tDim x As Integer", "Dim x As Integer"},  // indented with blanks and tabs
      {"  \t x", "x"},
      {"x\t", "x\t"},        // a trailing tab stays
      {"a\tb", "a\tb"},      // so does an inner one
      {"\t", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(TrimLine(c.in), c.out) << "[" << c.in << "]";
}

TEST(Lexical, StartsWithTextFoldsWindows1252Letters) {
  struct Case { const char* text; const char* prefix; bool expected; } cases[] = {
      {"Public Sub Main()", "public sub ", true},
      {"PUBLIC SUBX", "public sub ", false},
      {"pub", "public ", false},                 // text shorter than the prefix
      {"\xC9t\xE9 = 1", "\xE9T\xC9", true},     // Été / éTÉ
      {"\xD7", "\xF7", false},                   // × and ÷ are no letters
      {"end property", "END PROPERTY", true},
      {"", "", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(StartsWithText(c.text, c.prefix), c.expected) << c.text << " / " << c.prefix;
}

// Lines are lowered eight bytes at a time where they are plain ASCII: every byte value,
// at every position within such a group, must come out as the table folds it.
TEST(Lexical, LowerWordFoldsEveryByteAtEveryPosition) {
  std::string all;
  for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
  for (size_t shift = 0; shift < 9; ++shift) {
    std::string text = std::string(shift, 'Q') + all + "MiXeD Case ASCII TAIL" + all;
    std::string expected = text;
    for (char& c : expected) c = static_cast<char>(AnsiFold(c));
    EXPECT_EQ(LowerWord(text), expected) << shift;
  }
  EXPECT_EQ(LowerWord("IF X THEN [@Z` END"), "if x then [@z` end");
}

TEST(Lexical, StripCommentCases) {
  struct Case { const char* in; const char* out; } cases[] = {
      {"x = 1 ' note", "x = 1 "},
      {"x = 1: Rem note", "x = 1"},
      {"Rem note", ""},
      {"REM note", ""},
      {"   rem note", ""},                         // blanks back to the line start
      {"x = 1 Rem note", "x = 1 Rem note"},        // not a statement: unchanged
      {"s = \"it's\"", "s = \"it's\""},            // apostrophe inside a literal
      {"s = \"a\" & \"b\" ' c", "s = \"a\" & \"b\" "},
      {"s = \"open ' x", "s = \"open ' x"},        // unterminated literal hides it
      {"MsgBox \"a'b\": Rem c", "MsgBox \"a'b\""},
      {"x = 1 ' a: Rem b", "x = 1 "},              // both markers: later one first
      {"x = Lorem ' c", "x = Lorem "},
      {"Lorem ipsum", "Lorem ipsum"},
      {"Dim a ' first, rem b", "Dim a "},          // an apostrophe before a stray "rem "
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StripComment(std::string_view(c.in)), c.out) << "[" << c.in << "]";
    std::string owned = c.in;
    StripComment(owned);
    EXPECT_EQ(owned, c.out) << "[" << c.in << "] (in place)";
  }
}

TEST(Lexical, StripCommentOnAHugeLineOfLiterals) {
  std::string line;
  for (int i = 0; i < 200000; ++i) line += "\"a'\" & ";
  std::string kept = line + "\"z\" ";
  line = kept + "' done";
  EXPECT_EQ(StripComment(std::string_view(line)).size(), kept.size());
}

TEST(Lexical, NextIdentifierSequences) {
  struct Case { const char* in; Words words; } cases[] = {
      {"Next i", {"Next", "i"}},
      {"x = y", {"x", "y"}},
      {"a$ = \"b c\"", {"a"}},                          // the literal is passed over
      {"Text1.Caption = 2", {"Text1", ".Caption"}},     // a period only begins one
      {"x$", {"x"}},
      {"1E5", {"E5"}},                                  // digits are passed over
      {"MsgBox \"Say \"\"hello\"\" now\"", {"MsgBox"}},  // a doubled quote stays inside
      {"s = \"\"\"\" & t", {"s", "t"}},                  // a literal of one quote
      {"x = \"a\"b + c", {"x", "c"}},                   // the byte after the quote is skipped
      {"[odd name] y", {"y"}},
      {"x ' y", {"x"}},
      {"\xC9t\xE9_2 = 1", {"\xC9t\xE9_2"}},
      {"\"open x", {}},
      {"[open x", {}},
      {"ab_1c.d", {"ab_1c", ".d"}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(AllIdentifiers(c.in), c.words) << "[" << c.in << "]";
}

TEST(Lexical, CuttingHelpersLeaveTheRest) {
  std::string line = "Text1.Caption";
  EXPECT_EQ(NextIdentifier(line, kIdentifierClasses), "Text1");
  EXPECT_EQ(line, ".Caption");
  line = "x$ = 1";
  EXPECT_EQ(NextIdentifier(line, kIdentifierClasses), "x");
  EXPECT_EQ(line, "$ = 1");
  line = "' only a comment";
  EXPECT_EQ(NextIdentifier(line, kIdentifierClasses), "");
  EXPECT_EQ(line, "");

  line = "Global Const A = -1";
  EXPECT_EQ(FirstWord(line), "Global ");
  EXPECT_EQ(line, "Const A = -1");
  line = "A-B";
  EXPECT_EQ(FirstWord(line), "A-");
  EXPECT_EQ(line, "B");
  line = "a\nb";
  EXPECT_EQ(FirstWord(line), "a\n");
  line = "word";
  EXPECT_EQ(FirstWord(line), "word");
  EXPECT_EQ(line, "");

  line = "a, b, c";
  EXPECT_EQ(SplitAt(line, ","), "a");
  EXPECT_EQ(line, " b, c");
  line = "abc";
  EXPECT_EQ(SplitAt(line, ","), "abc");
  EXPECT_EQ(line, "");

  line = "x$(5) As Long";
  EXPECT_EQ(NextToken(line, kIdentifierClasses), "x");
  EXPECT_EQ(line, "$(5) As Long");  // the type character is passed over next time
}

TEST(Lexical, NextTokenSequences) {
  struct Case { const char* in; Words tokens; } cases[] = {
      {"Optional ByVal x As Integer = 5, y",
       {"Optional", "ByVal", "x", "As", "Integer", "=", "5", ",", "y"}},
      {"x$(5)", {"x", "(", "5", ")"}},
      {"\"a\"\"b\", c", {"\"a\"b\"", ",", "c"}},  // a doubled quote gives one quote
      {"\"open", {"\"open\""}},
      {"a ' c", {"a"}},
      {"x.y=z 'q", {"x.y=z"}},                    // "=", "." and "'" do not end a word
      {"\t#A&", {"A"}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(AllTokens(c.in), c.tokens) << "[" << c.in << "]";
}

// Under a double-byte code page a lead byte and the byte after it are one letter, even
// where that byte alone would be "\", "_", "@", "[" or a letter.
TEST(Lexical, TwoByteCharactersAreLettersOfOneIdentifier) {
  struct Case {
    int codePage;
    const char* line;
    Words identifiers;
    Words tokens;
  } cases[] = {
      // "Sub データ表示()": デ is 83 66 ("f"), ー 81 5B ("["), 表 95 5C ("\").
      {932, "Sub \x83\x66\x81\x5B\x83\x5E\x95\x5C\x8E\xA6()",
       {"Sub", "\x83\x66\x81\x5B\x83\x5E\x95\x5C\x8E\xA6"},
       {"Sub", "\x83\x66\x81\x5B\x83\x5E\x95\x5C\x8E\xA6", "(", ")"}},
      // "ァ" is 83 40: its "@" is no type character; "ﾃﾞ" are half-width letters.
      {932, "Dim \x83\x40x, \xC3\xDE As Integer",
       {"Dim", "\x83\x40x", "\xC3\xDE", "As", "Integer"},
       {"Dim", "\x83\x40x", ",", "\xC3\xDE", "As", "Integer"}},
      // "乗_1 = 数据" (81 5C, CA FD BE DD)
      {936, "\x81\x5C_1 = \xCA\xFD\xBE\xDD", {"\x81\x5C_1", "\xCA\xFD\xBE\xDD"},
       {"\x81\x5C_1", "=", "\xCA\xFD\xBE\xDD"}},
      // "갂.Text" (81 41): the qualifier period stays outside
      {949, "\x81\x41.Text \"\xC7\xD1\"", {"\x81\x41", ".Text"}, {"\x81\x41.Text", "\"\xC7\xD1\""}},
      // "許功蓋(1)" (B3 5C, A5 5C, BB 5C)
      {950, "\xB3\x5C\xA5\x5C\xBB\x5C(1)", {"\xB3\x5C\xA5\x5C\xBB\x5C"},
       {"\xB3\x5C\xA5\x5C\xBB\x5C", "(", "1", ")"}},
      // A lead byte cut off at the end of the line is taken alone.
      {932, "x\x83", {"x\x83"}, {"x\x83"}},
  };
  for (const Case& c : cases) {
    const ByteClasses& classes = ByteClassesOf(CodePage(c.codePage));
    EXPECT_EQ(AllIdentifiers(c.line, classes), c.identifiers) << c.codePage << " " << c.line;
    EXPECT_EQ(AllTokens(c.line, classes), c.tokens) << c.codePage << " " << c.line;
  }
  // Every single-byte code page keeps the Windows-1252 classes.
  for (int single : {874, 1250, 1252, 1253, 1258}) EXPECT_EQ(&ByteClassesOf(CodePage(single)), &kIdentifierClasses);
}

TEST(Lexical, NthWordAndNthIdentifier) {
  const char* declare = "Declare Function GetX Lib \"kernel\" Alias \"GetXA\" (ByVal n As Integer)";
  EXPECT_EQ(NthWord(declare, 1), "Declare ");
  EXPECT_EQ(NthWord(declare, 5), "\"kernel\" ");
  EXPECT_EQ(NthWord(declare, 7), "\"GetXA\" ");
  EXPECT_EQ(NthWord("a b", 3), "");
  EXPECT_EQ(NthIdentifier("Function Total%(a)", 2, kIdentifierClasses), "Total");
  EXPECT_EQ(NthIdentifier("Public  Sub   Form_Load()", 3, kIdentifierClasses), "Form_Load");
  EXPECT_EQ(NthIdentifier("Sub", 2, kIdentifierClasses), "");
}

TEST(Lexical, TakeParenGroupCases) {
  struct Case { const char* in; const char* group; const char* rest; } cases[] = {
      {"m(1 To 5, 1 To 3) As Long", "(1 To 5, 1 To 3)", " As Long"},
      {"a((1)) b", "((1))", " b"},
      {"x As Integer", "", "x As Integer"},
      {"a(1", "", "a(1"},                  // never closes: unchanged
      {") (b)", "", ") (b)"},              // a stray ")" first: the depth never returns to 0
      // The walk goes on over the shortened item for the original length, so a later
      // group that falls within it replaces the first one.
      {"a(1) xxxxxx(2)", "(2)", ""},
  };
  for (const auto& c : cases) {
    std::string item = c.in;
    EXPECT_EQ(TakeParenGroup(item), c.group) << "[" << c.in << "]";
    EXPECT_EQ(item, c.rest) << "[" << c.in << "]";
  }
}

TEST(Lexical, MinNonZeroIgnoresZero) {
  struct Case { std::int64_t a, b, min; } cases[] = {
      {0, 5, 5}, {5, 0, 5}, {3, 7, 3}, {7, 3, 3}, {0, 0, 0}, {4, 4, 4}};
  for (const auto& c : cases) EXPECT_EQ(MinNonZero(c.a, c.b), c.min) << c.a << "," << c.b;
}

}  // namespace
}  // namespace qm

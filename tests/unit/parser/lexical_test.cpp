#include "parser/lexical.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qm {
namespace {

// Every identifier NextIdentifier finds, in order, until it returns "".
std::vector<std::string> AllIdentifiers(std::string_view line) {
  std::vector<std::string> out;
  for (int guard = 0; guard < 100; ++guard) {
    std::string_view word = NextIdentifier(line);
    if (word.empty()) break;
    out.emplace_back(word);
  }
  return out;
}

std::vector<std::string> AllTokens(std::string_view line) {
  std::vector<std::string> out;
  for (int guard = 0; guard < 100; ++guard) {
    std::string token = NextToken(line);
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
  EXPECT_EQ(NextIdentifier(line), "Text1");
  EXPECT_EQ(line, ".Caption");
  line = "x$ = 1";
  EXPECT_EQ(NextIdentifier(line), "x");
  EXPECT_EQ(line, "$ = 1");
  line = "' only a comment";
  EXPECT_EQ(NextIdentifier(line), "");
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
  EXPECT_EQ(NextToken(line), "x");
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

TEST(Lexical, NthWordAndNthIdentifier) {
  const char* declare = "Declare Function GetX Lib \"kernel\" Alias \"GetXA\" (ByVal n As Integer)";
  EXPECT_EQ(NthWord(declare, 1), "Declare ");
  EXPECT_EQ(NthWord(declare, 5), "\"kernel\" ");
  EXPECT_EQ(NthWord(declare, 7), "\"GetXA\" ");
  EXPECT_EQ(NthWord("a b", 3), "");
  EXPECT_EQ(NthIdentifier("Function Total%(a)", 2), "Total");
  EXPECT_EQ(NthIdentifier("Public  Sub   Form_Load()", 3), "Form_Load");
  EXPECT_EQ(NthIdentifier("Sub", 2), "");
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

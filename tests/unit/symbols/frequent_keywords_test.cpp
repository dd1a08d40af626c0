/*
 * Checks how the frequent keyword table is loaded from its text file and searched. Each test puts
 * a file into a fake file system, loads it into a context and compares the sorted table, the
 * messages shown and the search results. A load replaces the former table, and a failed one leaves
 * it empty. The last test passes the real data file through the same loader.
 */
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ansi_text.h"
#include "support/test_context.h"
#include "symbols/identifier_tables.h"

namespace qm {
namespace {

const char kPath[] = "C:\\QUILLMAP\\freqkeyw.txt";

// Writes the lines in falling order, so that a sorted table proves that the loader sorted it.
// Starting at 1001 gives all numbers four digits, which makes text order and number order agree.
std::string Lines(int count) {
  std::string text;
  for (int i = count; i >= 1; --i) text += "kw" + std::to_string(1000 + i) + "\r\n";
  return text;
}

TEST(FrequentKeywords, HundredLinesAreUsedSorted) {
  test::TestContext t;
  t.fs.AddFile(kPath, Lines(100));
  LoadFrequentKeywords(t.ctx);
  EXPECT_TRUE(t.dialogs.messages().empty());
  // 100 lines is the largest file accepted; the next test shows that 101 are refused.
  ASSERT_EQ(t.ctx.frequentKeywords.size(), 100u);
  EXPECT_EQ(t.ctx.frequentKeywords.front(), "kw1001");
  EXPECT_EQ(t.ctx.frequentKeywords.back(), "kw1100");
  for (int i = 1; i <= 100; ++i) EXPECT_TRUE(IsFrequentKeyword(t.ctx, "kw" + std::to_string(1000 + i))) << i;
  EXPECT_FALSE(IsFrequentKeyword(t.ctx, "kw1000"));
  EXPECT_FALSE(IsFrequentKeyword(t.ctx, "kw1101"));
  EXPECT_FALSE(IsFrequentKeyword(t.ctx, "KW1050")) << "the search is exact";
}

TEST(FrequentKeywords, TooLongOrMissingFileLeavesTableEmptyWithMessage) {
  struct Case { const char* what; bool present; int lines; const char* title; } cases[] = {
      {"101 lines", true, 101, "More than 100 lines in freqkeyw.txt"},
      {"missing", false, 0, nullptr},
  };
  for (const auto& c : cases) {
    test::TestContext t;
    // Keeps another file in the folder, so that in the missing case only the keyword file is
    // absent.
    t.fs.AddFile("C:\\QUILLMAP\\OTHER.TXT", "x");
    if (c.present) t.fs.AddFile(kPath, Lines(c.lines));
    else t.fs.RemoveFile(kPath);
    // An entry from an earlier load must not survive a failed one.
    t.ctx.frequentKeywords = {"stale"};
    LoadFrequentKeywords(t.ctx);
    EXPECT_TRUE(t.ctx.frequentKeywords.empty()) << c.what;
    ASSERT_EQ(t.dialogs.messages().size(), 1u) << c.what;
    const auto& m = t.dialogs.messages()[0];
    EXPECT_EQ(m.text, "Cannot use frequent keyword table") << c.what;
    EXPECT_EQ(m.icon, MessageIcon::Exclamation) << c.what;
    // For the missing file the title is the file system's own error text, so it is read from there
    // and not spelled out. The check for an empty title keeps two empty strings from passing as
    // equal.
    std::string title = c.title ? c.title : t.fs.ReadFile(kPath).error;
    EXPECT_FALSE(title.empty()) << c.what;
    EXPECT_EQ(m.title, title) << c.what;
    EXPECT_FALSE(IsFrequentKeyword(t.ctx, "stale")) << c.what;
  }
}

TEST(FrequentKeywords, LinesAreTakenAsReadWhateverTheirEnds) {
  test::TestContext t;
  // CR LF, LF and a lone CR end lines; blanks stay; the last line needs no line end.
  t.fs.AddFile(kPath, "sub\r\nif\nas\rdim \r\n\r\nend");
  LoadFrequentKeywords(t.ctx);
  // The empty line counts as an entry and sorts first.
  std::vector<std::string> expected = {"", "as", "dim ", "end", "if", "sub"};
  EXPECT_EQ(t.ctx.frequentKeywords, expected);
  EXPECT_TRUE(IsFrequentKeyword(t.ctx, "dim "));
  EXPECT_FALSE(IsFrequentKeyword(t.ctx, "dim"));
}

// The selection sort takes an entry only when it sorts below the one-character text of
// code 255, so such entries keep their places among themselves.
TEST(FrequentKeywords, SentinelOfCode255) {
  test::TestContext t;
  t.fs.AddFile(kPath, "\xFF\xFF\n\xFF\nB\na\n");
  LoadFrequentKeywords(t.ctx);
  // Traced: "a" swaps with the first entry, which puts "\xFF\xFF" last, and then "B" swaps with
  // "\xFF". The two left over do not sort below the sentinel and stay as they stand. The closing
  // line end adds no empty entry.
  std::vector<std::string> expected = {"a", "B", "\xFF", "\xFF\xFF"};
  EXPECT_EQ(t.ctx.frequentKeywords, expected);
  t.fs.AddFile(kPath, "\xFF\xFF\n\xFF\n");
  LoadFrequentKeywords(t.ctx);
  // With no entry below the sentinel nothing moves, so the file order remains.
  expected = {"\xFF\xFF", "\xFF"};
  EXPECT_EQ(t.ctx.frequentKeywords, expected);
}

// The file delivered beside the programs: lower-case keywords, none that phase 2 resolves
// or dispatches itself, and none that a project can declare.
TEST(FrequentKeywords, ShippedFileLoads) {
  // Binary mode hands the loader the line ends exactly as stored.
  std::ifstream in(std::string(QUILLMAP_SOURCE_DIR) + "/data/freqkeyw.txt", std::ios::binary);
  ASSERT_TRUE(in) << "data/freqkeyw.txt";
  std::stringstream bytes;
  bytes << in.rdbuf();
  test::TestContext t;
  t.fs.AddFile(kPath, bytes.str());
  LoadFrequentKeywords(t.ctx);
  EXPECT_TRUE(t.dialogs.messages().empty());
  const auto& table = t.ctx.frequentKeywords;
  ASSERT_FALSE(table.empty());
  EXPECT_LE(table.size(), 100u);
  const std::set<std::string> excluded = {
      "me", "true", "false", "select", "set", "let", "with", "end", "then", "case", "do",
      "for", "while", "loop", "next", "wend", "exit"};
  std::set<std::string> seen;
  for (const auto& word : table) {
    EXPECT_FALSE(word.empty());
    EXPECT_EQ(word, AnsiLower(word));
    // Also catches a blank at a line end, which the loader would keep and the exact search would
    // then demand.
    EXPECT_EQ(word.find_first_not_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos) << word;
    EXPECT_FALSE(excluded.count(word)) << word;
    EXPECT_TRUE(seen.insert(word).second) << "twice: " << word;
    EXPECT_TRUE(IsFrequentKeyword(t.ctx, word)) << word;
  }
  for (const char* w : {"dim", "as", "integer", "if", "call"}) EXPECT_TRUE(IsFrequentKeyword(t.ctx, w)) << w;
}

}  // namespace
}  // namespace qm

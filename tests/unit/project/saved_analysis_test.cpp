/*
 * Tests the reading of a saved analysis, from its header to the start of its references.
 * OpenSavedAnalysis checks the header and hands back a reader, or null when the file is missing or
 * refused. SyncSavedFile then moves that reader forward through the file sections in step with the
 * table and sets Unchanged where name and date match. StartSavedReferences comes last, because it
 * looks for the references from wherever the syncing stopped. GetWord and the reader's own field
 * and line functions are tested separately.
 */
#include "project/saved_analysis.h"

#include <gtest/gtest.h>

#include "project/file_table.h"
#include "support/test_context.h"

namespace qm {
namespace {

constexpr const char* kCorrupt = "The analysis file is corrupt. Reanalyzing the project from scratch.";
constexpr const char* kOlder =
    "Quillmap cannot load analyses saved with older versions of Quillmap. Reanalyzing the "
    "project from scratch.";

// A first word other than exactly "Analysis" makes the file corrupt, and the comparison minds
// case. If that word is right but the version is missing or below 2.1, the file is older. The
// version compares as a number, so 2.10 equals 2.1. The header is a std::string because the last
// row contains a NUL.
TEST(SavedAnalysis, HeaderCheck) {
  struct Case { std::string header; const char* message; } cases[] = {
      {"Analysis 2.1\r\n", nullptr},
      {"Analysis 2.10\n", nullptr},  // the numeric value counts
      {"Analysis-2.1 saved by hand\n", nullptr},
      {"Analysis 2.0\r\n", kOlder},
      {"Analysis\r\n", kOlder},
      {"Analysis  2.1\r\n", kOlder},  // the second word is empty
      {"Project 2.1\r\n", kCorrupt},
      {"analysis 2.1\r\n", kCorrupt},
      {"", kCorrupt},
      {std::string("\x01\xFF\x00\x80", 4), kCorrupt},
  };
  for (const auto& c : cases) {
    test::TestContext t;
    t.fs.AddFile("C:\\VB\\X.ANL", c.header);
    auto reader = OpenSavedAnalysis(t.ctx, "C:\\VB\\X.ANL");
    // No message in the table means that the header is accepted.
    if (!c.message) {
      EXPECT_NE(reader, nullptr) << c.header;
      EXPECT_TRUE(t.dialogs.messages().empty()) << c.header;
      continue;
    }
    EXPECT_EQ(reader, nullptr) << c.header;
    ASSERT_EQ(t.dialogs.messages().size(), 1u) << c.header;
    EXPECT_EQ(t.dialogs.messages()[0].text, c.message) << c.header;
    EXPECT_EQ(t.dialogs.messages()[0].icon, MessageIcon::Exclamation);
  }
}

// Null is also the result for a refused header; the difference is that a missing file shows no
// message.
TEST(SavedAnalysis, MissingFileGivesNoChannelAndNoMessage) {
  test::TestContext t;
  EXPECT_EQ(OpenSavedAnalysis(t.ctx, "C:\\VB\\NONE.ANL"), nullptr);
  EXPECT_TRUE(t.dialogs.messages().empty());
}

// A word ends at a blank, a hyphen or a line feed, and that one character is dropped. A dot does
// not end it, which keeps "2.1" whole, and a leading blank gives an empty word.
TEST(SavedAnalysis, GetWord) {
  struct Case { const char *text, *word, *rest; } cases[] = {
      {"Analysis 2.1", "Analysis", "2.1"},
      {"Analysis-2.1", "Analysis", "2.1"},
      {"Analysis\n2.1", "Analysis", "2.1"},
      {"2.1", "2.1", ""},
      {" x", "", "x"},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(GetWord(text), c.word) << c.text;
    EXPECT_EQ(text, c.rest) << c.text;
  }
}

// Commas and line ends separate fields. Quotes are removed and protect a comma inside them, blanks
// around a field are dropped, and the empty line yields no field. A quote that is never closed
// takes in everything to the end of the text, markers included.
TEST(SavedAnalysis, ListInputFieldsAndLines) {
  SavedAnalysisReader r(
      "\"C:\\VB\\A.BAS\",#1996-03-04 10:22:33#\r\n"
      "  \"x, y\" , plain text \n"
      "\n"
      "\"unclosed\r"
      "#END FILE\r\n"
      "last");
  std::vector<std::string> fields;
  std::string f;
  // Stops at five fields so that the call that must fail is made separately below.
  for (int i = 0; i < 5 && r.ReadField(f); ++i) fields.push_back(f);
  EXPECT_EQ(fields, (std::vector<std::string>{"C:\\VB\\A.BAS", "#1996-03-04 10:22:33#", "x, y",
                                              "plain text", "unclosed\r#END FILE\r\nlast"}));
  EXPECT_FALSE(r.ReadField(f));

  // The three kinds of line end may be mixed, and a last line without one still counts.
  SavedAnalysisReader lines("one\r\ntwo\rthree\nfour");
  std::vector<std::string> got;
  while (lines.ReadLine(f)) got.push_back(f);
  EXPECT_EQ(got, (std::vector<std::string>{"one", "two", "three", "four"}));
}

// A table of files C:\P\A.BAS ... with the in-memory file date 1996-03-04 10:22:33,
// and an analysis read in step with it.
struct SyncFixture {
  // Declared before the reader, so it is destroyed after it.
  test::TestContext t;
  std::unique_ptr<SavedAnalysisReader> reader;

  // The table is filled before any syncing, and the header line is put in front here, so callers
  // pass only sections. The files get the default date that the sections quote.
  SyncFixture(std::initializer_list<const char*> files, const std::string& analysis) {
    for (const char* name : files) {
      t.fs.AddFile(name, "Attribute VB_Name = \"M\"\r\n");
      AddFile(t.ctx, name);
    }
    t.fs.AddFile("C:\\P\\P.ANL", "Analysis 2.1\r\n" + analysis);
    // Null if the header is refused, so the tests assert it before calling Sync, which
    // dereferences it.
    reader = OpenSavedAnalysis(t.ctx, "C:\\P\\P.ANL");
  }
  // The Unchanged flags after syncing every file in table order.
  std::vector<bool> Sync() {
    std::vector<bool> unchanged;
    for (int i = 1; i <= t.ctx.files.Count(); ++i) {
      // The order of the indices matters: the reader only moves forward, and a section it has
      // passed is not found again.
      SyncSavedFile(t.ctx, *reader, i);
      unchanged.push_back(t.ctx.files[i].Unchanged);
    }
    return unchanged;
  }
};

// A section is a name and date, a body, and #END FILE. The section for AA.BAS must be passed over
// without losing B.BAS behind it, and an empty body must not swallow the next section.
TEST(SavedAnalysis, SyncMarksFilesWhoseDateIsUnchanged) {
  SyncFixture fx({"C:\\P\\A.BAS", "C:\\P\\B.BAS", "C:\\P\\C.BAS", "C:\\P\\D.BAS"},
                 "\"C:\\P\\A.BAS\",#1996-03-04 10:22:33#\r\n"
                 "12,4\r\n"
                 "#END FILE\r\n"
                 "\"C:\\P\\AA.BAS\",#1996-03-04 10:22:33#\r\n"  // not in the table: skipped
                 "3\r\n"
                 "#END FILE\r\n"
                 "\"c:\\p\\b.bas\",#1996-03-04 10:22:33#\r\n"  // names compare ignoring case
                 "#END FILE\r\n"                                 // an empty body
                 "\"C:\\P\\C.BAS\",#1996-03-04 10:22:33#\r\n"
                 "7\r\n"
                 "#END FILE\r\n"
                 "\"C:\\P\\D.BAS\",#1996-01-01 00:00:00#\r\n"  // changed since the save
                 "5\r\n"
                 "#END FILE\r\n"
                 "#END FILES\r\n"
                 "#START REFS\r\n");
  ASSERT_NE(fx.reader, nullptr);
  EXPECT_EQ(fx.Sync(), (std::vector<bool>{true, true, true, false}));
  StartSavedReferences(*fx.reader);
  EXPECT_TRUE(fx.reader->referencesAvailable);
}

// In the first case the name C.BAS is met while A.BAS is wanted. It sorts later, so it is held
// back: A and B stay changed, and C then matches. In the truncated case A.BAS still counts as
// unchanged, since its name and date were read before the text ended.
TEST(SavedAnalysis, SyncWithSectionsOutOfOrderOrMissing) {
  struct Case {
    const char* what;
    std::vector<const char*> files;
    std::string analysis;
    std::vector<bool> unchanged;
    bool refs;
  } cases[] = {
      {"descending sections: only the one met in order is recognised",
       {"C:\\P\\A.BAS", "C:\\P\\B.BAS", "C:\\P\\C.BAS"},
       "\"C:\\P\\C.BAS\",#1996-03-04 10:22:33#\n1\n#END FILE\n"
       "\"C:\\P\\B.BAS\",#1996-03-04 10:22:33#\n1\n#END FILE\n"
       "\"C:\\P\\A.BAS\",#1996-03-04 10:22:33#\n1\n#END FILE\n#END FILES\n#START REFS\n",
       {false, false, true},
       true},
      {"a last file after every section: the end marker is met as a field",
       {"C:\\P\\A.BAS", "C:\\P\\Z.BAS"},
       "\"C:\\P\\A.BAS\",#1996-03-04 10:22:33#\n1\n#END FILE\n#END FILES\n#START REFS\n",
       {true, false},
       true},
      {"no sections and no references",
       {"C:\\P\\A.BAS"},
       "#END FILES\n",
       {false},
       false},
      {"truncated inside a section",
       {"C:\\P\\A.BAS", "C:\\P\\B.BAS"},
       "\"C:\\P\\A.BAS\",#1996-03-04 10:22:33#\n1\n",
       {true, false},
       false},
      {"a date that is no date",
       {"C:\\P\\A.BAS"},
       "\"C:\\P\\A.BAS\",yesterday\n#END FILE\n#END FILES\n",
       {false},
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The fixture's constructor takes an initializer list, but the row holds a vector, so the
    // files are added in the loop below, before Sync runs.
    SyncFixture fx({}, c.analysis);
    for (const char* name : c.files) {
      fx.t.fs.AddFile(name, "x");
      AddFile(fx.t.ctx, name);
    }
    ASSERT_NE(fx.reader, nullptr);
    EXPECT_EQ(fx.Sync(), c.unchanged);
    // Must find the references even when sections are left unread, as B.BAS and A.BAS are in the
    // first case.
    StartSavedReferences(*fx.reader);
    EXPECT_EQ(fx.reader->referencesAvailable, c.refs);
  }
}

}  // namespace
}  // namespace qm

// The text of one procedure as the hypertext view reads it: from its start position to
// the next procedure of its file, only the lines asked for.
#include <gtest/gtest.h>

#include "support/test_context.h"
#include "xref/hypertext_text.h"

namespace qm {
namespace {

// Gives every test one in-memory file with three procedure records, whose start positions decide
// where ReadProcedureLines cuts the text. Records are numbered from 1 as they are appended: 1 is
// the declarations section, 2 is One and 3 is Two.
struct TextProject {
  test::TestContext t;
  TextProject() {
    const std::string text = "Dim a\r\nSub One()\r\n\tx = 1\r\nEnd Sub\r\nSub Two()\r\nEnd Sub\r\n";
    t.fs.AddFile("C:\\P\\A.BAS", text);
    FileRecord f;
    f.Name = "C:\\P\\A.BAS";
    t.ctx.files.Append(f);
    auto add = [&](std::int32_t pos) {
      ProcRecord p;
      p.FileIndex = 1;
      p.FilePos = pos;
      t.ctx.procs.Append(p);
    };
    add(0);                                                   // declarations
    // find counts from 0: "Sub One" stands at offset 7, after the five characters of "Dim a" and
    // CR LF, so its FilePos is 8.
    add(static_cast<std::int32_t>(text.find("Sub One")) + 1);  // 1-based positions
    add(static_cast<std::int32_t>(text.find("Sub Two")) + 1);
  }
};

TEST(HypertextText, ReadsFromTheStartToTheNextProcedure) {
  TextProject p;
  // After the file and the procedure come the first line wanted, counted from 1, and the number of
  // lines, where -1 sets no limit.
  ProcedureLines one = ReadProcedureLines(p.t.ctx, 1, 2, 1, -1);
  ASSERT_TRUE(one.ok);
  EXPECT_EQ(one.lines, (std::vector<std::string>{"Sub One()", "\tx = 1", "End Sub"}));
  EXPECT_EQ(ReadProcedureLines(p.t.ctx, 1, 1, 1, -1).lines, std::vector<std::string>{"Dim a"});
  EXPECT_EQ(ReadProcedureLines(p.t.ctx, 1, 3, 1, -1).lines.size(), 2u);  // to the file's end
}

TEST(HypertextText, ReadsOnlyTheVisibleWindowButCanCountTheRest) {
  TextProject p;
  ProcedureLines shown = ReadProcedureLines(p.t.ctx, 1, 2, 2, 1, true);
  EXPECT_EQ(shown.lines, std::vector<std::string>{"\tx = 1"});
  // The total covers all three lines of One although only its second was returned.
  EXPECT_EQ(shown.totalLines, 3);
}

TEST(HypertextText, TabsBecomeEightBlanksAndCopyJoinsWithCrLf) {
  // A tab is not aligned to tab stops: the one after x gives eight blanks too, where a stop at
  // column 16 would need only seven.
  EXPECT_EQ(ExpandTabs("\tx\ty"), "        x        y");
  TextProject p;
  EXPECT_EQ(ProcedureTextForCopy(p.t.ctx, 1, 2, nullptr), "Sub One()\r\n\tx = 1\r\nEnd Sub");
}

TEST(HypertextText, AnUnreadableFileGivesItsError) {
  TextProject p;
  p.t.ctx.files[1].Name = "C:\\P\\GONE.BAS";
  ProcedureLines lines = ReadProcedureLines(p.t.ctx, 1, 2, 1, -1);
  EXPECT_FALSE(lines.ok);
  EXPECT_FALSE(lines.error.empty());
}

}  // namespace
}  // namespace qm

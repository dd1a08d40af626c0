/*
 * Checks the rows of the identifier window and of the lists in the file details, and the report
 * printed from the former. BuildSample supplies the project, and the tests then change single
 * records to reach special cases. A row is one text with tabs between its columns, plus the number
 * of the record it stands for, so the expected strings fix the column order too.
 */
#include "reports/detail_lists.h"

#include <gtest/gtest.h>

#include "platform/ansi_text.h"
#include "report_fixture.h"

namespace qm::test {
namespace {

std::vector<std::string> Texts(const std::vector<ListRow>& rows) {
  std::vector<std::string> texts;
  for (const ListRow& row : rows) texts.push_back(row.text);
  return texts;
}

// Sorting by name ignores case: x stands before Zeta, though a capital Z has the lower character
// code.
TEST(IdentWindow, FiltersAndSortOrders) {
  ReportFixture f;
  BuildSample(f);
  IdentWindowFilter all;
  EXPECT_EQ(Texts(IdentWindowRows(f.t.ctx, all)),
            (std::vector<std::string>{"Alpha(5)\tPublic \tString\tFORM1.FRM",
                                      "MAXV\tPublic Const \t10\tMAIN.BAS",
                                      "Total\tPublic \tLong\tMAIN.BAS",
                                      "x\tPrivate \t\tMAIN.BAS",
                                      "Zeta(1 To 3)\tPrivate \tInteger\tFORM1.FRM"}));
  // Sorted by file, MAIN.BAS comes before FORM1.FRM, so the order is not that of the file names.
  IdentWindowFilter deadOnly;
  deadOnly.live = false;
  deadOnly.sortByName = false;
  // x is assigned but never read: dead here.
  std::vector<ListRow> dead = IdentWindowRows(f.t.ctx, deadOnly);
  EXPECT_EQ(Texts(dead), (std::vector<std::string>{"x\tPrivate \t\tMAIN.BAS", "Zeta(1 To 3)\tPrivate \tInteger\tFORM1.FRM"}));
  // The row carries the number of x in the identifier table, not its position in the list.
  EXPECT_EQ(dead[0].index, 2);

  // The filter supplies the heading lines and the rows the entries, so both must belong together.
  ReportIdentWindow(f.t.ctx, f.writer, deadOnly, dead);
  EXPECT_EQ(f.Text(), TitleBlock("Variables and constants") +
                          "Global and module-level definitions\n"
                          "Dead definitions only\n"
                          "Sorted by file\n"
                          "\n"
                          "Private x\tMain\n"
                          "Private Zeta(1 To 3) As Integer\tForm1\n"
                          "\n"
                          "2 listed\n");
}

// x is a private variable in the sample; turned into an event, it must be listed as public, with
// its parameters straight after the name.
TEST(IdentWindow, EventsShowThePublicScopeTheirTextShows) {
  ReportFixture f;
  BuildSample(f);
  for (int i = 1; i <= f.t.ctx.idents.Count(); ++i) {
    if (TrimBlanks(f.t.ctx.idents[i].Name) != "x") continue;
    f.t.ctx.idents[i].Kind = kEventIdent;
    f.t.ctx.idents[i].Bounds = "(ByVal Value As Long)";
  }
  IdentWindowFilter all;
  EXPECT_EQ(Texts(IdentWindowRows(f.t.ctx, all))[3], "x(ByVal Value As Long)\tPublic Event \t\tMAIN.BAS");
}

// Counts get two blanks for each digit short of four: six before 0, four before 12, none before
// 12345.
TEST(FileDetailsLists, StatusesAndAlignedLineCounts) {
  ReportFixture f;
  SampleProject s = BuildSample(f);
  f.t.ctx.procs[s.add].LineCount = 12;
  f.t.ctx.procs[s.add].Complexity = 3;
  f.t.ctx.procs[s.unused].LineCount = 12345;
  std::vector<std::string> procs = Texts(FileProcedureRows(f.t.ctx, s.mainBas));
  ASSERT_EQ(procs.size(), 5u);
  EXPECT_EQ(procs[0], "(declarations)\t\t      0\t\t");
  EXPECT_EQ(procs[2], "Add\tPublic Function\t    12\t3\t");
  EXPECT_EQ(procs[4], "Unused\tPublic Sub\t12345\t0\tDead");
  EXPECT_EQ(Texts(FileIdentifierRows(f.t.ctx, s.mainBas)),
            (std::vector<std::string>{"Total\tPublic Total As Long\t", "x\tPrivate x\tAssigned to",
                                      "MAXV\tPublic Const MAXV = 10\t"}));

  // A library's procedure has no code to measure, so lines and complexity are N/A, but it can
  // still be dead.
  int user = f.Library("USER");
  f.Declared(user, "Beep", "Declare Sub Beep Lib \"User\" ()");
  EXPECT_EQ(Texts(FileProcedureRows(f.t.ctx, user)), (std::vector<std::string>{"Beep\tPublic Sub\tN/A\tN/A\tDead"}));

  // Line counts are shown before the analysis ends; complexity and use have to wait.
  f.t.ctx.status.AnalysisState = kPhase1Finished;
  EXPECT_EQ(FileProcedureRows(f.t.ctx, s.mainBas)[2].text, "Add\tPublic Function\t    12\tWait\tWait");
  EXPECT_EQ(FileIdentifierRows(f.t.ctx, s.mainBas)[0].text, "Total\tPublic Total As Long\tWait...");
}

}  // namespace
}  // namespace qm::test

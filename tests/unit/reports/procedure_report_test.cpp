/*
 * Checks what is written about one procedure: its comments and header taken from the source text,
 * the Declare statement for a library procedure, and the lists of callers and callees. The
 * procedure number leads to its record, and FilePos in that record to the place in the source.
 * ReportSingleProcedure is called on its own, while tests that use ReportCommentBlock or
 * ReportProcedureSection directly put BeginReport and EndReport around them.
 */
#include "reports/procedure_report.h"

#include <gtest/gtest.h>

#include "report_fixture.h"
#include "reports/call_graph_report.h"
#include "reports/report_comment_block.h"
#include "reports/report_sections.h"

namespace qm::test {
namespace {

TEST(ProcedureReport, CommentsHeaderAndBothCallSections) {
  ReportFixture f;
  SampleProject s = BuildSample(f);
  ReportSingleProcedure(f.t.ctx, f.writer, s.add);
  // Callers come in table order; a caller in another file carries its file name.
  EXPECT_EQ(f.Text(), "' Adds two numbers\n"
                      "' and returns them\n"
                      "Public Function Add(a, b)\n"
                      "  ' inside\n"
                      "Called by:\n"
                      "- " + Field("Main") + "\n"
                      "- " + Field("Form_Load") + "\tFORM1.FRM\n"
                      "Calls:\n"
                      "- " + Field("Helper") + "\n"
                      "\n"
                      "\n");
}

// The Attribute line is shown along with the comment, the block stops before Option Explicit, and
// no call sections follow.
TEST(ProcedureReport, DeclarationsSectionShowsOnlyTheLeadingComments) {
  ReportFixture f;
  SampleProject s = BuildSample(f);
  ReportSingleProcedure(f.t.ctx, f.writer, s.mainDecl);
  EXPECT_EQ(f.Text(), "Attribute VB_Name = \"Main\"\n' Module comment\n\n");
}

TEST(ProcedureReport, DeclaredProcedureShowsItsStatement) {
  ReportFixture f;
  SampleProject s = BuildSample(f);
  int user = f.Library("USER");
  f.Declared(user, "SetFocus", "Declare Sub SetFocus Lib \"User\" (ByVal h As Integer)");
  int kernel = f.Library("KERNEL");
  // Declares of a later library may stand earlier in the declare table.
  DeclareRecord early;
  early.Proc.Name = "GetVersion";
  early.Proc.FileIndex = kernel;
  early.Proc.IsDeclare = true;
  early.DeclText = "  Declare Function GetVersion Lib \"Kernel\" () As Long  ";
  Table<DeclareRecord> declares;
  declares.Append(early);
  // Append adds at the end, so a new table is built to get GetVersion in front of SetFocus. In the
  // procedure table it is the other way round.
  for (const DeclareRecord& d : f.t.ctx.declares) declares.Append(d);
  f.t.ctx.declares = declares;
  f.t.ctx.procs.Append(early.Proc);
  int getVersion = f.t.ctx.ProcCount();
  f.Call(s.helper, getVersion);

  ReportSingleProcedure(f.t.ctx, f.writer, getVersion);
  EXPECT_EQ(f.Text(), "Declare Function GetVersion Lib \"Kernel\" () As Long\n"
                      "\n"
                      "Called by:\n"
                      "- " + Field("Helper") + "\tMAIN.BAS\n"
                      "\n"
                      "\n");
  // SetFocus is the procedure just before GetVersion but entry 2 of the declares, so the lookup
  // cannot go by position.
  EXPECT_EQ(DeclareOfProcedure(f.t.ctx, getVersion - 1), 2);
}

TEST(ProcedureReport, WithoutSourceOrDuringAnalysis) {
  ReportFixture f;
  SampleProject s = BuildSample(f);
  // An unreadable file leaves out the block; the call sections still follow.
  f.t.fs.RemoveFile("C:\\VB\\MAIN.BAS");
  // Helper calls nothing, and its "Calls:" heading is left out as well.
  ReportSingleProcedure(f.t.ctx, f.writer, s.helper);
  EXPECT_EQ(f.Text(), "Called by:\n- " + Field("Add") + "\n\n\n");

  f.Clear();
  // During analysis ReportProcedureCalls returns false, and neither call may write a character.
  // The number 0 is no table entry.
  f.t.ctx.status.AnalysisRunning = true;
  EXPECT_FALSE(ReportProcedureCalls(f.t.ctx, f.writer, s.helper));
  ReportSingleProcedure(f.t.ctx, f.writer, 0);
  EXPECT_EQ(f.out.str(), "");
}

// Visual Basic 5/6: a header goes on over the lines it is continued over, and so does
// a comment, whatever its lines look like.
TEST(ProcedureReport, ContinuedCommentAndHeaderAreShownWhole) {
  ReportFixture f;
  f.t.ctx.project.VbVersion = 5;
  const std::string text = "Attribute VB_Name = \"Start\"\r\n"
                           "' Was: _\r\n"
                           "Sub Old()\r\n"
                           "Public Function Area(ByVal w As Long, _\r\n"
                           "                     ByVal h As Long) As Long\r\n"
                           "  Area = w * h\r\n"
                           "End Function\r\n";
  f.t.fs.AddFile("C:\\VB\\START.BAS", text);
  const int file = f.File("C:\\VB\\START.BAS", "Start");
  f.Declarations(file);
  const int area = f.Proc(file, "Area", true, true);
  // FilePos counts from 1 and find from 0, hence the + 1.
  f.t.ctx.procs[area].FilePos = static_cast<std::int32_t>(text.find("' Was") + 1);
  f.writer.BeginReport();
  ReportCommentBlock(f.t.ctx, f.writer, area, f.t.ctx.procs[area].FilePos);
  f.writer.EndReport();
  EXPECT_EQ(f.Text(), "' Was: _\nSub Old()\nPublic Function Area(ByVal w As Long, _\n"
                      "                     ByVal h As Long) As Long\n");
}

TEST(ProcedureReport, OneLineSectionWithoutComments) {
  ReportFixture f;
  SampleProject s = BuildSample(f);
  f.writer.BeginReport();
  // Unused has no callers or callees, so its two true flags add nothing. Add has both, but with
  // all flags false just its one line remains.
  ReportProcedureSection(f.t.ctx, f.writer, s.unused, {false, true, true});
  ReportProcedureSection(f.t.ctx, f.writer, s.add, {false, false, false});
  f.writer.EndReport();
  EXPECT_EQ(f.Text(), "Sub Unused\nFunction Add\n");
}

}  // namespace
}  // namespace qm::test

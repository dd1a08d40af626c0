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
  EXPECT_EQ(DeclareOfProcedure(f.t.ctx, getVersion - 1), 2);
}

TEST(ProcedureReport, WithoutSourceOrDuringAnalysis) {
  ReportFixture f;
  SampleProject s = BuildSample(f);
  // An unreadable file leaves out the block; the call sections still follow.
  f.t.fs.RemoveFile("C:\\VB\\MAIN.BAS");
  ReportSingleProcedure(f.t.ctx, f.writer, s.helper);
  EXPECT_EQ(f.Text(), "Called by:\n- " + Field("Add") + "\n\n\n");

  f.Clear();
  f.t.ctx.status.AnalysisRunning = true;
  EXPECT_FALSE(ReportProcedureCalls(f.t.ctx, f.writer, s.helper));
  ReportSingleProcedure(f.t.ctx, f.writer, 0);
  EXPECT_EQ(f.out.str(), "");
}

TEST(ProcedureReport, OneLineSectionWithoutComments) {
  ReportFixture f;
  SampleProject s = BuildSample(f);
  f.writer.BeginReport();
  ReportProcedureSection(f.t.ctx, f.writer, s.unused, {false, true, true});
  ReportProcedureSection(f.t.ctx, f.writer, s.add, {false, false, false});
  f.writer.EndReport();
  EXPECT_EQ(f.Text(), "Sub Unused\nFunction Add\n");
}

}  // namespace
}  // namespace qm::test

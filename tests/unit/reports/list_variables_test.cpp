/*
 * Checks the text that ReportVariableList and ReportLocalDefinitions write for the project made by
 * BuildSample. A test fills a fresh fixture, runs a report into its string stream and compares
 * Text(), from which the footer is cut. The analysis state set before the call decides whether the
 * list comes, a message comes instead or, for locals, the dead marks are left out.
 */
#include "reports/list_variables.h"

#include <gtest/gtest.h>

#include "report_fixture.h"
#include "reports/list_locals.h"

namespace qm::test {
namespace {

// Alpha is in the file added last, so its place before Total shows the sort by name.
TEST(VariableList, GlobalsByNameWithoutScopeWords) {
  ReportFixture f;
  BuildSample(f);
  ReportVariableList(f.t.ctx, f.writer, {ListIdentsOptions::Type::GlobalByName});
  EXPECT_EQ(f.Text(), TitleBlock("Global variables and constants") + HeadingBlock("Global variables:") +
                          "Alpha(5) As String\tFORM1.FRM\n"
                          "Total As Long\tMAIN.BAS\n"
                          "\n" + HeadingBlock("Global constants:") +
                          "MAXV = 10\tMAIN.BAS\n");
}

TEST(VariableList, ModuleLevelByFile) {
  ReportFixture f;
  BuildSample(f);
  // Version 3 makes the report write Global; the fixture itself starts at version 4.
  f.t.ctx.project.VbVersion = 3;
  ReportVariableList(f.t.ctx, f.writer, {ListIdentsOptions::Type::ByFile});
  EXPECT_EQ(f.Text(), TitleBlock("Variables and constants") + "\n" + HeadingBlock("FILE: MAIN.BAS") +
                          "Global Total As Long\n"
                          "Private x\n"
                          "Global Const MAXV = 10\n"
                          "\n" + HeadingBlock("FILE: FORM1.FRM") +
                          "Global Alpha(5) As String\n"
                          "Private Zeta(1 To 3) As Integer\n");
}

TEST(VariableList, WaitsForPhaseOne) {
  ReportFixture f;
  BuildSample(f);
  // The tables are already filled, so the state alone holds the list back.
  f.t.ctx.status.AnalysisState = kPhase1NotFinished;
  ReportVariableList(f.t.ctx, f.writer, {ListIdentsOptions::Type::ByFile});
  EXPECT_EQ(f.Text(), TitleBlock("Variables and constants") + "Analysis phase 1 not ended yet\n");
}

TEST(LocalDefinitions, ByFileAndProcedureWithDeadMarks) {
  ReportFixture f;
  BuildSample(f);
  // Procedures without locals, such as Main and Helper, get no entry.
  ReportLocalDefinitions(f.t.ctx, f.writer);
  // b is ByRef and assigned, yet never read: it is marked too.
  EXPECT_EQ(f.Text(), "-\n"
                      "MAIN.BAS\n"
                      "Public Function " + Field("Add") + "\n"
                      "Parameter ByVal a\t\n"
                      "Parameter ByRef b\tDead\n"
                      "Private tmp As Integer\tDead\n"
                      "-\n"
                      "FORM1.FRM\n"
                      "Public Sub " + Field("Form_Load") + "\n"
                      "Private n\t\n");
  f.Clear();
  // The counters of b and tmp are unchanged, yet before phase 2 has ended neither may be marked.
  f.t.ctx.status.AnalysisState = kPhase1Finished;
  ReportLocalDefinitions(f.t.ctx, f.writer);
  std::string text = f.Text();
  EXPECT_EQ(text.find("Analysis phase 2 not ended yet\n-\nMAIN.BAS\n"), 0u) << text;
  EXPECT_EQ(text.find("Dead"), std::string::npos) << text;
}

}  // namespace
}  // namespace qm::test

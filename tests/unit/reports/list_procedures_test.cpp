/*
 * Each test prints the sample project's procedure list with some options switched off and compares
 * the text. The options choose procedures by their live or dead state and choose which parts of an
 * entry appear, while the file headings are printed even when no procedure is left under them.
 * Liveness is read from the procedure records, so the tests set IsLive directly, before the report
 * runs, to shape the list.
 */
#include "reports/list_procedures.h"

#include <gtest/gtest.h>

#include "report_fixture.h"

namespace qm::test {
namespace {

TEST(ProcedureList, UnusedOnlyKeepsEveryFileHeading) {
  ReportFixture f;
  BuildSample(f);
  ListProceduresOptions options;
  // With live procedures left out, just the dead ones remain: Unused in Main and Old in Form1.
  options.alive = false;
  options.comments = false;
  ReportProcedureList(f.t.ctx, f.writer, options);
  // Old calls a procedure of another file, so the callee's file name follows after a tab.
  EXPECT_EQ(f.Text(), TitleBlock("Procedure list") +
                          "\n"
                          "\n" + HeadingBlock("Main") +
                          "Sub Unused\n"
                          "\n" + HeadingBlock("Form1") +
                          "Function Old\n"
                          "Calls:\n"
                          "- " + Field("Main") + "\tMAIN.BAS\n"
                          "\n"
                          "\n");
}

TEST(ProcedureList, SectionsFollowTheOptions) {
  ReportFixture f;
  SampleProject s = BuildSample(f);
  // Only Add is kept live, for a short list.
  f.t.ctx.procs[s.mainProc].IsLive = false;
  f.t.ctx.procs[s.helper].IsLive = false;
  f.t.ctx.procs[s.formLoad].IsLive = false;
  ListProceduresOptions options;
  options.dead = false;
  options.callingProcs = false;
  ReportProcedureList(f.t.ctx, f.writer, options);
  EXPECT_EQ(f.Text(), TitleBlock("Procedure list") +
                          "\n"
                          "\n" + HeadingBlock("Main") +
                          "' Adds two numbers\n"
                          "' and returns them\n"
                          "Public Function Add(a, b)\n"
                          "  ' inside\n"
                          "Calls:\n"
                          "- " + Field("Helper") + "\n"
                          "\n"
                          "\n"
                          "\n" + HeadingBlock("Form1"));
}

TEST(ProcedureList, DeclaredProceduresComeUnderTheirLibrary) {
  ReportFixture f;
  SampleProject s = BuildSample(f);
  int user = f.Library("USER");
  // The library has to be added first, since its index tells under which file the declared
  // procedure belongs.
  int tick = f.Declared(user, "GetTickCount", "Declare Function GetTickCount Lib \"User\" () As Long");
  // This records the call but does not make GetTickCount live: it still appears in a list that
  // leaves live procedures out.
  f.Call(s.helper, tick);
  ListProceduresOptions options;
  options.alive = false;
  options.callingProcs = false;
  // With these two live, Main and Form1 have nothing to list, and the library's heading follows
  // directly on the empty Form1 section.
  f.t.ctx.procs[s.unused].IsLive = true;
  f.t.ctx.procs[s.old].IsLive = true;
  ReportProcedureList(f.t.ctx, f.writer, options);
  std::string text = f.Text();
  EXPECT_NE(text.find(HeadingBlock("Form1") + "\n" + HeadingBlock("user") +
                      "Declare Function GetTickCount Lib \"User\" () As Long\n"
                      "\n"
                      "\n"),
            std::string::npos)
      << text;
}

// The comment blocks of a file's procedures come from one reading of the file.
TEST(ProcedureList, ReadsEachSourceFileOnce) {
  ReportFixture f;
  BuildSample(f);
  ReportProcedureList(f.t.ctx, f.writer, ListProceduresOptions{});
  EXPECT_NE(f.Text().find("' Adds two numbers\n"), std::string::npos) << f.Text();
  // MAIN.BAS holds several procedures, so a report that opened the file for each one would raise
  // this count above 1.
  EXPECT_EQ(f.t.fs.Reads("C:\\VB\\MAIN.BAS"), 1);
  EXPECT_EQ(f.t.fs.Reads("C:\\VB\\FORM1.FRM"), 1);
}

TEST(ProcedureList, LivenessChoiceWaitsForPhaseTwo) {
  ReportFixture f;
  BuildSample(f);
  // Until phase 2 has ended, dead and live cannot be told apart. A list that depends on the
  // difference is replaced by a message, instead of showing procedures as unused too early.
  f.t.ctx.status.AnalysisState = kPhase1Finished;
  ListProceduresOptions options;
  options.alive = false;
  ReportProcedureList(f.t.ctx, f.writer, options);
  EXPECT_EQ(f.Text(), TitleBlock("Procedure list") + "\nAnalysis phase 2 not ended yet\n");
}

}  // namespace
}  // namespace qm::test

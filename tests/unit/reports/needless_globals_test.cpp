#include <gtest/gtest.h>

#include "project_report_fixture.h"
#include "reports/needless_globals.h"

namespace qm::test {
namespace {

const std::string kIntro =
    "This report lists procedures, constants and variables\n"
    "declared global, but used only module-level (private),\n"
    "excluding any dead ones.\n"
    "\n";

// A Visual Basic 4 project started by Sub Main in Start; Util holds public procedures
// and globals used from Start, only from Util itself, or not at all.
void GlobalsProject(ProjectReportFixture& f) {
  f.ctx.project.File = "C:\\VB\\DEMO.VBP";
  f.ctx.project.VbVersion = 4;
  f.AddBasic("C:\\VB\\START.BAS", "Start");
  f.AddBasic("C:\\VB\\UTIL.BAS", "Util");
  f.AddFile("C:\\WINDOWS\\SYSTEM\\USER.EXE").IsLibrary = true;

  f.AddProc(1, "(declarations)");
  f.AddProc(1, "Main").IsPublic = true;    // 2: the startup procedure
  f.AddProc(2, "(declarations)");
  f.AddProc(2, "Helper").IsPublic = true;  // 4: called from Start
  f.AddProc(2, "Inner").IsPublic = true;   // 5: called only from Util
  f.AddProc(2, "Unused").IsPublic = true;  // 6: dead
  f.AddProc(2, "Private1");                // 7
  ProcRecord& prop = f.AddProc(2, "Amount");  // 8: called only from Util
  prop.IsPublic = true;
  prop.PropertyKind = kPropertyLet;
  ProcRecord& beep = f.AddProc(3, "MessageBeep");  // 9
  beep.IsPublic = beep.IsDeclare = true;
  for (int p : {2, 4, 5, 7, 8, 9}) f.ctx.procs[p].IsLive = true;
  f.AddCall(2, 4);
  f.AddCall(2, 9);
  f.AddCall(4, 5);
  f.AddCall(4, 8);
  f.AddCall(7, 5);

  f.AddIdent(1, "gAssigned", "Long").IsGlobal = true;
  for (const char* name : {"LIMIT", "gShared", "gNever", "mPrivate"}) {
    IdentRecord& i = f.AddIdent(2, name, "Integer");
    i.IsGlobal = name[0] != 'm';
  }
  f.ctx.idents[2].IsConst = true;
  f.ctx.idents[2].Bounds = "5";
  f.AddUse(2, 1, false);  // assigned in its own module
  f.AddUse(5, 2);         // LIMIT: Util only
  f.AddUse(4, 3);
  f.AddUse(2, 3);         // gShared: read from Start too
  f.AddUse(4, 5);         // mPrivate: not global
  f.ctx.status.AnalysisState = kAnalysisComplete;
}

TEST(NeedlessGlobals, ListsWhatOnlyItsOwnModuleUses) {
  ProjectReportFixture f;
  GlobalsProject(f);
  ReportNeedlessGlobals(f.ctx, f.writer);
  EXPECT_EQ(f.Text(), f.Titled("Needless globals", kIntro +
                                                      "Procedures\n"
                                                      "Inner\tUtil\n"
                                                      "Amount [Property Let]\tUtil\n"
                                                      "Variables and Constants\n"
                                                      "Public gAssigned As Long\tStart\n"
                                                      "Public Const LIMIT = 5\tUtil\n"));
}

TEST(NeedlessGlobals, NoneWhenEverythingIsUsedElsewhere) {
  ProjectReportFixture f;
  GlobalsProject(f);
  f.AddCall(2, 5);
  f.AddCall(2, 8);
  f.AddUse(2, 2);
  f.ctx.idents[1].IsGlobal = false;
  ReportNeedlessGlobals(f.ctx, f.writer);
  EXPECT_EQ(f.Text(), f.Titled("Needless globals",
                               kIntro + "Procedures\nNone\nVariables and Constants\nNone\n"));
}

TEST(NeedlessGlobals, WaitsForTheEndOfPhaseTwo) {
  // Before the live flags and uses are known nothing could be told apart.
  ProjectReportFixture f;
  GlobalsProject(f);
  f.ctx.status.AnalysisState = kPhase1Finished;
  ReportNeedlessGlobals(f.ctx, f.writer);
  EXPECT_EQ(f.Text(), f.Titled("Needless globals", kIntro +
                                                      "Procedures\n"
                                                      "Analysis phase 2 not ended yet\n"
                                                      "Variables and Constants\n"
                                                      "Analysis phase 2 not ended yet\n"));
}

}  // namespace
}  // namespace qm::test

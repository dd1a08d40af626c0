/*
 * Each test builds a small project model by hand, runs ReportDlls on it and compares the whole
 * printed text, so a changed blank line or tab fails as surely as a wrong name. Files are numbered
 * from 1 in the order they are added, and the declarations refer to libraries and declaring files
 * by those numbers, so the files have to be added first and in a fixed order. The analysis state
 * set just before the report decides whether users and dead marks are printed.
 */
#include <gtest/gtest.h>

#include "project_report_fixture.h"
#include "reports/dll_report.h"

namespace qm::test {
namespace {

void AddDeclare(ProjectReportFixture& f, int library, const std::string& name, const std::string& entry,
                int declaringFile, bool live) {
  ProcRecord& p = f.AddProc(library, name);
  // These flags have to be set before the assignment to d.Proc below: the declare record holds a
  // procedure record of its own, so a later change to p would not reach it.
  p.IsDeclare = p.IsPublic = true;
  p.IsLive = live;
  DeclareRecord& d = f.ctx.declares.Append();
  d.EntryName = entry;
  d.Proc = p;
  d.DeclaringFile = declaringFile;
}

// KERNEL.EXE is called from API.BAS; OLD.DLL from nowhere.
void DllProject(ProjectReportFixture& f) {
  // The four files get the numbers 1 MAIN.FRM, 2 API.BAS, 3 KERNEL.EXE and 4 OLD.DLL, which every
  // index below relies on.
  f.AddBasic("C:\\VB\\MAIN.FRM", "frmMain").IsForm = true;
  f.AddBasic("C:\\VB\\API.BAS", "API.BAS");
  FileRecord& kernel = f.AddFile("C:\\WINDOWS\\SYSTEM\\KERNEL.EXE");
  kernel.IsLibrary = true;
  // Caller lists are filled from slot 1, and the count has to be set along with them. The 2 stands
  // for API.BAS.
  kernel.CalledBy[1] = 2;
  kernel.CalledByCount = 1;
  f.AddFile("C:\\VB\\OLD.DLL").IsLibrary = true;
  // An ordinary procedure of API.BAS, not a Declare; it must not turn up in the report.
  f.AddProc(2, "(declarations)");
  AddDeclare(f, 3, "GetVersion", "GetVersion", 2, true);
  // The entry name differs from the name used in Basic, which calls for an alias line. With
  // GetVersion the two are equal, so it gets none.
  AddDeclare(f, 3, "GetProfile", "GetProfileString", 1, false);
  AddDeclare(f, 4, "OldFunc", "OldFunc", 2, false);
}

TEST(DllReport, LibrariesUsersAliasesAndDeadState) {
  ProjectReportFixture f;
  DllProject(f);
  f.ctx.status.AnalysisState = kAnalysisComplete;
  ReportDlls(f.ctx, f.writer);
  // OLD.DLL has no callers and its one procedure is dead, so "Dead" stands where KERNEL.EXE lists
  // its users. The declaring file shows as MAIN.FRM, not under its form name frmMain.
  EXPECT_EQ(f.Text(), f.Titled("DLL report", "\n" + Heading("KERNEL.EXE") +
                                                 "Called by the following files:\n"
                                                 "API.BAS\n"
                                                 "\n"
                                                 "Procedures in this DLL\tDeclared in file\n"
                                                 "GetVersion\tAPI.BAS\n"
                                                 "GetProfile\tMAIN.FRM\n"
                                                 "  Alias GetProfileString\n"
                                                 "  Dead\n" +
                                                 Heading("OLD.DLL") +
                                                 "Dead\n"
                                                 "\n"
                                                 "Procedures in this DLL\tDeclared in file\n"
                                                 "OldFunc\tAPI.BAS\n"
                                                 "  Dead\n"));
}

TEST(DllReport, BeforePhaseTwoLeavesOutUsersAndDeadState) {
  ProjectReportFixture f;
  DllProject(f);
  f.ctx.status.AnalysisState = kPhase1Finished;
  ReportDlls(f.ctx, f.writer);
  // The same project loses its user lists and every "Dead" line, but keeps the alias, which comes
  // from the declaration itself and needs no analysis of calls.
  EXPECT_EQ(f.Text(),
            f.Titled("DLL report", "Analysis not complete yet, dependencies and 'dead state' not reported\n"
                                   "\n" +
                                       Heading("KERNEL.EXE") +
                                       "\n"
                                       "Procedures in this DLL\tDeclared in file\n"
                                       "GetVersion\tAPI.BAS\n"
                                       "GetProfile\tMAIN.FRM\n"
                                       "  Alias GetProfileString\n" +
                                       Heading("OLD.DLL") +
                                       "\n"
                                       "Procedures in this DLL\tDeclared in file\n"
                                       "OldFunc\tAPI.BAS\n"));
}

TEST(DllReport, ProjectWithoutDeclares) {
  ProjectReportFixture f;
  f.AddBasic("C:\\VB\\A.BAS", "A.BAS");
  ReportDlls(f.ctx, f.writer);
  EXPECT_EQ(f.Text(), f.Titled("DLL report", "\nNo DLL procedures declared in this project\n"));
}

TEST(DllReport, OneEntryPerDeclarationOfTheSameName) {
  // Private declarations of one function in two modules: each entry names its own
  // module and carries its own copy's state, none repeated.
  ProjectReportFixture f;
  f.AddBasic("C:\\VB\\A.BAS", "A.BAS");
  f.AddBasic("C:\\VB\\B.BAS", "B.BAS");
  f.AddFile("C:\\WINDOWS\\SYSTEM\\USER.EXE").IsLibrary = true;
  // USER.EXE was added third, so it is files[3]; its single caller is file 1, A.BAS.
  f.ctx.files[3].CalledBy[1] = 1;
  f.ctx.files[3].CalledByCount = 1;
  AddDeclare(f, 3, "MessageBeep", "MessageBeep", 1, true);
  // The entry name differs from the name in case alone, and that is enough for an alias line.
  AddDeclare(f, 3, "MessageBeep", "messagebeep", 2, false);
  f.ctx.status.AnalysisState = kAnalysisComplete;
  ReportDlls(f.ctx, f.writer);
  EXPECT_EQ(f.Text(), f.Titled("DLL report", "\n" + Heading("USER.EXE") +
                                                 "Called by the following files:\n"
                                                 "A.BAS\n"
                                                 "\n"
                                                 "Procedures in this DLL\tDeclared in file\n"
                                                 "MessageBeep\tA.BAS\n"
                                                 "MessageBeep\tB.BAS\n"
                                                 "  Alias messagebeep\n"
                                                 "  Dead\n"));
}

}  // namespace
}  // namespace qm::test

/*
 * Runs ReportProblems over several small projects and compares its text with what the analysis
 * state and the records call for. Most projects are tables filled record by record, and one is
 * read by OpenProject from source text given to the test's file system. Table positions count from
 * 1, so the order in which records are added yields the numbers that later calls use to link
 * locals, uses and controls to their owners. The state decides which headings carry a list and
 * which a message that a phase has not ended.
 */
#include <gtest/gtest.h>

#include "analysis/open_project.h"
#include "project_report_fixture.h"
#include "reports/problem_report.h"

namespace qm::test {
namespace {

// Appends a control and stretches the owner's range from FirstControl to LastControl over it. A
// FirstControl of 0 means the file has none yet, so the first call sets both ends and later ones
// move just the last. The controls of one file must be added in one run, because a control of
// another file added in between would fall inside the range.
ControlRecord& AddControl(ProjectReportFixture& f, int file, const std::string& type, const std::string& name) {
  ControlRecord& c = f.ctx.controls.Append();
  c.TypeName = type;
  c.Name = c.DisplayName = name;
  FileRecord& owner = f.ctx.files[file];
  if (owner.FirstControl == 0) owner.FirstControl = f.ctx.controls.Count();
  owner.LastControl = f.ctx.controls.Count();
  return c;
}

// Two forms (one with ⟨Icon = 0⟩, one with an icon), a module without Option Explicit,
// a binary module and a library; dead code of each kind, untyped names, and a property
// procedure of complexity exactly 10.
void ProblemProject(ProjectReportFixture& f) {
  FileRecord& main = f.AddBasic("C:\\VB\\MAIN.FRM", "frmMain");
  main.IsForm = main.MinButton = main.HasOptionExplicit = true;
  main.FormName = "frmMain";
  ControlRecord& mainForm = AddControl(f, 1, "Form", "frmMain");
  // A picture file of "0" means no icon. Together with MinButton this puts frmMain under the
  // heading for minimizable forms.
  mainForm.PictureProperty = "Icon";
  mainForm.PictureFile = "0";
  AddControl(f, 1, "CommandButton", "Command1");
  // File 2 has no Option Explicit and is listed for it. File 3 has none either, but as a binary
  // file it is expected under the binary heading alone.
  f.AddBasic("C:\\VB\\UTIL.BAS", "UTIL.BAS");
  f.AddBasic("C:\\VB\\OLD.BAS", "OLD.BAS").IsBinary = true;
  FileRecord& about = f.AddBasic("C:\\VB\\ABOUT.FRM", "frmAbout");
  about.IsForm = about.MinButton = about.HasOptionExplicit = true;
  about.FormName = "frmAbout";
  ControlRecord& aboutForm = AddControl(f, 4, "Form", "frmAbout");
  aboutForm.PictureProperty = "Icon";
  aboutForm.PictureFile = "ABOUT.FRX";
  // File 5. The report shows a library by its bare file name in lower case, here kernel.exe.
  f.AddFile("C:\\WINDOWS\\SYSTEM\\KERNEL.EXE").IsLibrary = true;

  // Procedures get their numbers in this order: 1 to 3 belong to frmMain, 4 is the declarations
  // section of UTIL.BAS, 5 is Unused, 6 Amount and 7 GetVersion. The AddLocal calls rely on these
  // numbers, so a procedure put in between shifts them.
  f.AddProc(1, "(declarations)");
  f.AddProc(1, "Form_Load").IsLive = true;
  f.AddProc(1, "Command1_Click").IsLive = true;
  // Having no type, it is still expected among the implicit variants.
  f.AddLocal(3, "unused");  // dead, but in an event procedure
  f.AddProc(2, "(declarations)");
  f.AddProc(2, "Unused").IsPublic = true;
  f.AddLocal(5, "x", "Integer").ParamKind = kByValParameter;  // never read: dead
  // ReportLocalDefinitions marks such a parameter as dead, whereas this report leaves it out.
  IdentRecord& y = f.AddLocal(5, "y", "Integer");  // assigned ByRef: passes a value back
  y.ParamKind = kByRefParameter;
  y.AssignCount = 1;
  ProcRecord& amount = f.AddProc(2, "Amount");
  amount.PropertyKind = kPropertyGet;
  amount.IsLive = true;
  amount.Complexity = 10;
  // An assignment without a read makes tmp dead with the note "Used only in assignment". The next
  // local, v, is read and so not dead, but it lacks a type.
  f.AddLocal(6, "tmp", "String").AssignCount = 1;
  f.AddLocal(6, "v").RefCount = 1;
  ProcRecord& version = f.AddProc(5, "GetVersion");
  version.IsDeclare = version.IsFunction = true;
  DeclareRecord& decl = f.ctx.declares.Append();
  decl.EntryName = "GetVersion";
  // This copies the record, so the flags of version have to be set before. The FileIndex in it is
  // 5, the library; the module shown in front of the library name comes from DeclaringFile.
  decl.Proc = version;
  decl.DeclaringFile = 2;

  // Read and typed, so gCount must turn up in no list.
  IdentRecord& count = f.AddIdent(1, "gCount", "Integer");
  count.IsGlobal = true;
  count.RefCount = 1;
  f.AddIdent(2, "mTemp", "Integer").AssignCount = 1;
  f.AddIdent(2, "mFlag").RefCount = 1;
  // Bounds holds the value of a constant, hence "MAX = 10" in the report. MAX has no type either,
  // but it is not expected among the implicit variants, which are variables.
  IdentRecord& max = f.AddIdent(2, "MAX");
  max.IsGlobal = max.IsConst = true;
  max.Bounds = "10";

  // The length 8 is needed because the literal contains zero bytes: without it the string would
  // end at the first of them and hold a single byte.
  f.t.fs.AddFile("C:\\VB\\ABOUT.FRX", std::string("\x04\0\0\0ICON", 8));
  f.ctx.status.AnalysisState = kAnalysisComplete;
}

TEST(ProblemReport, CompleteAnalysis) {
  ProjectReportFixture f;
  ProblemProject(f);
  ReportProblems(f.ctx, f.writer);
  // The four dead names are mTemp, MAX, x and tmp, and the three untyped ones are the local
  // unused, mFlag and v. Amount stands exactly on the limit of 10 and is listed. The two EXE
  // headings have no lines below them, since the caption is the whole finding.
  EXPECT_EQ(f.Text(), f.Titled("Problem report",
                               Heading("Basic Files Saved As Binary") +
                               "OLD.BAS\n" +
                               Heading("Files Without Option Explicit") +
                               "UTIL.BAS\n" +
                               Heading("Dead Procedures") +
                               "Unused\tUTIL.BAS\n"
                               "GetVersion\tUTIL.BAS (kernel.exe)\n"
                               "\n"
                               "Total: 2\n" +
                               Heading("Dead Variables and Constants") +
                               "Excluding event parameters\n"
                               "\n"
                               "UTIL.BAS\n"
                               "(declarations)\n"
                               "Private mTemp As Integer\tUsed only in assignment\n"
                               "Global Const MAX = 10\t\n"
                               "Unused\n"
                               "Parameter ByVal x As Integer\t\n"
                               "Amount [Property Get]\n"
                               "Private tmp As String\tUsed only in assignment\n"
                               "\n"
                               "Total: 4\n" +
                               Heading("Variables with no type") +
                               "(Implicit variants)\n"
                               "\n"
                               "frmMain\n"
                               "Command1_Click\n"
                               "Private unused\n"
                               "\n"
                               "UTIL.BAS\n"
                               "(declarations)\n"
                               "Private mFlag\n"
                               "Amount [Property Get]\n"
                               "Private v\n"
                               "\n"
                               "Total: 3\n" +
                               Heading("Procedures with Cyclomatic Complexity >= 10") +
                               "Amount (10)\tUTIL.BAS\n" +
                               Heading("Minimizable Forms Without Specified Icon") +
                               "frmMain\n" +
                               Heading("EXE file icon not specified") +
                               Heading("EXE file title not specified")));
}

// AnalysisState keeps its starting value. The binary flag and the missing title are reported
// without waiting for a phase, while the heading about the EXE icon is not expected at all.
TEST(ProblemReport, BeforeAnyAnalysis) {
  ProjectReportFixture f;
  f.AddBasic("C:\\VB\\UTIL.BAS", "UTIL.BAS");
  ReportProblems(f.ctx, f.writer);
  EXPECT_EQ(f.Text(), f.Titled("Problem report",
                               Heading("Basic Files Saved As Binary") +
                               "None\n" +
                               Heading("Files Without Option Explicit") +
                               "Analysis phase 1 not ended yet\n" +
                               Heading("Dead Procedures") +
                               "Analysis phase 2 not ended yet\n" +
                               Heading("Dead Variables and Constants") +
                               "Excluding event parameters\n"
                               "Analysis phase 2 not ended yet\n" +
                               Heading("Variables with no type") +
                               "(Implicit variants)\n"
                               "Analysis phase 1 not ended yet\n" +
                               Heading("Procedures with Cyclomatic Complexity >= 10") +
                               "Analysis phase 2 not ended yet\n" +
                               Heading("Minimizable Forms Without Specified Icon") +
                               "Analysis phase 1 not ended yet\n" +
                               Heading("EXE file title not specified")));
}

TEST(ProblemReport, AfterPhaseOneOnly) {
  ProjectReportFixture f;
  ProblemProject(f);
  // The records still hold what phase 2 would supply, so a report that looked at them without
  // checking the state would list dead procedures here.
  f.ctx.status.AnalysisState = kPhase1Finished;
  ReportProblems(f.ctx, f.writer);
  const std::string text = f.Text();
  EXPECT_NE(text.find(Heading("Files Without Option Explicit") + "UTIL.BAS\n"), std::string::npos);
  EXPECT_NE(text.find(Heading("Dead Procedures") + "Analysis phase 2 not ended yet\n"),
            std::string::npos);
  // The complete report has the totals 2, 4 and 3, and 3 is the one for untyped names.
  EXPECT_NE(text.find("Total: 3\n"), std::string::npos) << "the untyped names are listed";
  EXPECT_NE(text.find(Heading("Minimizable Forms Without Specified Icon") + "frmMain\n"),
            std::string::npos);
}

TEST(ProblemReport, CleanProjectPrintsNone) {
  // The icon form gives the project its icon, the project file its title.
  ProjectReportFixture f;
  // Each change below removes a finding that the complete report shows for this project.
  ProblemProject(f);
  // The form is named frmAbout, so the report has to find it without regard to case.
  f.ctx.project.IconForm = "FRMABOUT";
  f.ctx.project.TitleGiven = true;
  f.ctx.files[2].HasOptionExplicit = true;
  f.ctx.files[3].IsBinary = false;
  // Needed once the file is no longer binary, as it would otherwise be listed for the missing
  // Option Explicit.
  f.ctx.files[3].HasOptionExplicit = true;
  // The picture file of this form is still "0"; it leaves the list because it can no longer be
  // minimized.
  f.ctx.files[1].MinButton = false;
  // The comma joins both assignments into one statement, so both run for each record.
  for (ProcRecord& p : f.ctx.procs) p.IsLive = true, p.Complexity = 0;
  // One read is enough to keep a name off the dead list: mTemp still has its assignment count of
  // 1.
  for (IdentRecord& i : f.ctx.idents) i.RefCount = 1, i.TypeName = "Long";
  for (IdentRecord& i : f.ctx.locals) i.RefCount = 1, i.TypeName = "Long";
  ReportProblems(f.ctx, f.writer);
  EXPECT_EQ(f.Text(), f.Titled("Problem report",
                               Heading("Basic Files Saved As Binary") + "None\n" +
                               Heading("Files Without Option Explicit") + "None\n" +
                               Heading("Dead Procedures") + "None\n" +
                               Heading("Dead Variables and Constants") +
                               "Excluding event parameters\nNone\n" +
                               Heading("Variables with no type") +
                               "(Implicit variants)\nNone\n" +
                               Heading("Procedures with Cyclomatic Complexity >= 10") + "None\n" +
                               Heading("Minimizable Forms Without Specified Icon") + "None\n"));
}

TEST(ProblemReport, FormIconText) {
  // The flag listed tells whether the form is expected under the icon heading. Both "0" and an
  // empty text count as no icon. Lower case in the type and blanks around the file name make no
  // difference, and an Icon on a PictureBox does not count for the form.
  struct Case { const char* type; const char* property; const char* file; bool listed; } cases[] = {
      {"Form", "Icon", "0", true},
      {"Form", "Icon", "", true},
      {"MDIForm", "Icon", "MDI.FRX", false},
      {"form", "Icon", " MDI.FRX ", false},
      // only the last picture property of a control is kept
      {"Form", "Picture", "MAIN.FRX", true},
      {"PictureBox", "Icon", "MAIN.FRX", true},
  };
  for (const Case& c : cases) {
    // A new fixture for each case keeps the controls and the output of earlier cases out of this
    // one.
    ProjectReportFixture f;
    FileRecord& form = f.AddBasic("C:\\VB\\MAIN.FRM", "frmMain");
    form.IsForm = form.MinButton = true;
    form.FormName = "frmMain";
    ControlRecord& own = AddControl(f, 1, c.type, "frmMain");
    own.PictureProperty = c.property;
    // No such file is added to the test's file system, so the answer has to come from this text
    // alone.
    own.PictureFile = c.file;
    f.ctx.status.AnalysisState = kPhase1Finished;
    ReportProblems(f.ctx, f.writer);
    // The name must follow the heading directly. A search for frmMain alone would also succeed
    // where the form is listed for its missing Option Explicit.
    const bool listed =
        f.Text().find(Heading("Minimizable Forms Without Specified Icon") + "frmMain\n") !=
        std::string::npos;
    EXPECT_EQ(listed, c.listed) << c.type << " " << c.property << "=" << c.file;
  }
}

TEST(ProblemReport, DllProcedureNamesItsOwnDeclaringFile) {
  // Two modules declare the same library function privately; each copy is dead or not
  // on its own, and each names the module it came from.
  ProjectReportFixture f;
  f.AddBasic("C:\\VB\\A.BAS", "A.BAS");
  f.AddBasic("C:\\VB\\B.BAS", "B.BAS");
  f.AddFile("C:\\WINDOWS\\SYSTEM\\USER.EXE").IsLibrary = true;
  // Both procedures have the same name and belong to file 3, the library, so neither field can
  // tell them apart; the difference lies in DeclaringFile.
  for (int declaring : {1, 2}) {
    ProcRecord& p = f.AddProc(3, "MessageBeep");
    p.IsDeclare = true;
    DeclareRecord& d = f.ctx.declares.Append();
    d.EntryName = "MessageBeep";
    d.Proc = p;
    d.DeclaringFile = declaring;
  }
  // The copies in the declare table were made before this and stay not live. The report must take
  // the flag from the procedure table, or it would count 2 dead procedures instead of 1.
  f.ctx.procs[1].IsLive = true;
  f.ctx.status.AnalysisState = kAnalysisComplete;
  EXPECT_EQ(DeclaringFileOf(f.ctx, 1), 1);
  EXPECT_EQ(DeclaringFileOf(f.ctx, 2), 2);
  // Element 0 is a filler that lets a procedure number serve as the index: procedure 2 finds file
  // 2.
  EXPECT_EQ(DeclaringFiles(f.ctx), (std::vector<int>{0, 1, 2}));
  ReportProblems(f.ctx, f.writer);
  EXPECT_NE(f.Text().find(Heading("Dead Procedures") + "MessageBeep\tB.BAS (user.exe)\n\nTotal: 1\n"),
            std::string::npos)
      << f.Text();
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

// A Visual Basic 3 project read and analysed from its files.
void AnalysedProject(ProjectReportFixture& f) {
  // The project lists bare file names, which are looked for in its own folder.
  f.t.fs.AddFile("C:\\VB\\DEMO.MAK", "MAIN.FRM\r\nUTIL.BAS\r\nProjWinSize=1,2,3,4\r\n");
  f.t.fs.AddFile("C:\\VB\\MAIN.FRM",
                 "VERSION 2.00\r\n"
                 "Begin Form frmMain\r\n"
                 "   Caption         =   \"Main\"\r\n"
                 "   Icon            =   0\r\n"
                 "   MinButton       =   -1  'True\r\n"
                 "   Begin CommandButton Command1\r\n"
                 "      Caption         =   \"OK\"\r\n"
                 "   End\r\n"
                 "End\r\n"
                 "Option Explicit\r\n"
                 "Dim mCount As Integer\r\n"
                 "\r\n"
                 "Sub Command1_Click ()\r\n"
                 "    Dim i\r\n"
                 "    i = 1\r\n"
                 "End Sub\r\n");
  // Without Option Explicit and with the untyped gName this module adds to two lists. LIMIT has no
  // type either, but it is a constant.
  f.t.fs.AddFile("C:\\VB\\UTIL.BAS",
                 "Global gName\r\n"
                 "Const LIMIT = 5\r\n"
                 "\r\n"
                 "Function Twice (n As Integer) As Integer\r\n"
                 "    Twice = n * 2\r\n"
                 "End Function\r\n");
  // ASSERT_TRUE needs a void function and, on failure, returns from this one only, so the calling
  // test still goes on to its own checks.
  ASSERT_TRUE(OpenProject(f.ctx, "C:\\VB\\DEMO.MAK"));
}

TEST(ProblemReport, AnalysedProjectFromItsFiles) {
  ProjectReportFixture f;
  AnalysedProject(f);
  ReportProblems(f.ctx, f.writer);
  const std::string text = f.Text();
  EXPECT_NE(text.find(Heading("Basic Files Saved As Binary") + "None\n" +
                      Heading("Files Without Option Explicit") + "UTIL.BAS\n" +
                      Heading("Dead Procedures")),
            std::string::npos)
      << text;
  // The total of 2 is i and gName; mCount and n have their types in the source.
  EXPECT_NE(text.find(Heading("Variables with no type") +
                      "(Implicit variants)\n"
                      "\n"
                      "frmMain\n"
                      "Command1_Click\n"
                      "Private i\n"
                      "\n"
                      "UTIL.BAS\n"
                      "(declarations)\n"
                      "Global gName\n"
                      "\n"
                      "Total: 2\n"),
            std::string::npos)
      << text;
  // The two line ends after the last heading lead to the footer, so no further section may follow.
  EXPECT_NE(text.find(Heading("Minimizable Forms Without Specified Icon") + "frmMain\n" +
                      Heading("EXE file icon not specified") +
                      Heading("EXE file title not specified") + "\n\n"),
            std::string::npos)
      << text;
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

// An event nothing raises is listed on its own, never as a dead or untyped variable; a
// version-4 report has no such heading.
TEST(ProblemReport, EventsNeverRaisedHaveTheirOwnHeading) {
  for (float version : {4.0f, 5.0f}) {
    ProjectReportFixture f;
    f.ctx.project.VbVersion = version;
    f.AddBasic("C:\\VB\\WIDGET.CLS", "Widget").HasOptionExplicit = true;
    f.AddProc(1, "(declarations)");
    // Events are kept in the table of identifiers and differ by Kind, so the lists of dead and
    // untyped variables have to pass over them.
    f.AddIdent(1, "Changed").Kind = kEventIdent;
    f.AddIdent(1, "Raised").Kind = kEventIdent;
    // An ordinary unused variable beside the events; its type keeps the untyped list at None.
    f.AddIdent(1, "spare", "Long");
    // Identifier 2 is Raised. A counted reference is what makes an event raised, which leaves
    // Changed as the one to list.
    f.AddUse(1, 2);
    f.ctx.status.AnalysisState = kAnalysisComplete;
    ReportProblems(f.ctx, f.writer);
    const std::string text = f.Text();
    SCOPED_TRACE(version);
    // Under its own heading the name is followed by a tab, so this search would hit only an entry
    // in a variable list.
    EXPECT_EQ(text.find("Changed\n"), std::string::npos) << text;  // not among the variables
    EXPECT_NE(text.find(Heading("Variables with no type") + "(Implicit variants)\nNone\n"), std::string::npos)
        << text;
    const bool listed = text.find(Heading("Events never raised") + "Changed\tWidget\n\nTotal: 1\n") != std::string::npos;
    EXPECT_EQ(listed, version == 5) << text;
    // In version 4 the heading itself must be missing, not just its entry.
    EXPECT_EQ(text.find("Events never raised") != std::string::npos, version == 5);
  }
}

}  // namespace
}  // namespace qm::test

/*
 * Checks the project summary report, mostly by filling a context with a small made-up project,
 * writing the report and comparing its text. One shared project feeds most tests, which then
 * change the version, the files or the analysis state to see which sections and limits appear. The
 * first test pins the whole text, and the later ones look only for the passages that differ. The
 * last test covers the number helpers that round, divide and pad. A change to the shared project
 * therefore shifts the expected figures of several tests at once.
 */
#include <gtest/gtest.h>

#include "project_report_fixture.h"
#include "reports/number_format.h"
#include "reports/project_summary.h"

namespace qm::test {
namespace {

// A form, a module, a binary module, its picture file, a VBX and a library; a dead
// function, a dead DLL function, complexities in four buckets, the last one over 50.
void SmallProject(ProjectReportFixture& f) {
  // The add calls return references into the context. Each is used up before the next record of
  // its kind is added, so growth of a table cannot leave one dangling.
  FileRecord& form = f.AddBasic("C:\\VB\\MAIN.FRM", "frmMain");
  form.IsForm = true;
  // With the 80 lines of UTIL.BAS this makes 200. The report divides by the 3 source files and
  // drops the fraction: 66. OLD.BAS has no lines here but still counts as a file.
  form.CodeLines = 120;
  f.AddFile("C:\\VB\\MAIN.FRX");
  f.AddBasic("C:\\VB\\UTIL.BAS", "UTIL.BAS").CodeLines = 80;
  f.AddBasic("C:\\VB\\OLD.BAS", "OLD.BAS").IsBinary = true;
  f.AddFile("C:\\VB\\GRID.VBX");
  f.AddFile("C:\\WINDOWS\\SYSTEM\\USER.EXE").IsLibrary = true;

  // The first argument is the file index, counted from 1 in the order of the adds above: 1 is
  // MAIN.FRM, 3 is UTIL.BAS and 6 is USER.EXE. The procedures are numbered 1 to 7 in the same way.
  f.AddProc(1, "(declarations)");
  f.AddProc(1, "Form_Load").Complexity = 3;
  f.AddProc(1, "cmdOK_Click").Complexity = 12;
  f.AddProc(3, "(declarations)");
  ProcRecord& helper = f.AddProc(3, "Helper");
  helper.IsPublic = helper.IsFunction = true;
  helper.Complexity = 7;
  ProcRecord& big = f.AddProc(3, "Big");
  big.IsPublic = true;
  big.Complexity = 59;
  ProcRecord& tick = f.AddProc(6, "GetTickCount");
  tick.IsDeclare = tick.IsPublic = tick.IsFunction = true;
  // This leaves 1, 4, 5 and 7 not live. The report still says two dead procedures, Helper and
  // GetTickCount, because the two "(declarations)" entries are not counted as dead.
  for (int p : {2, 3, 6}) f.ctx.procs[p].IsLive = true;

  // Four identifiers, one for each mix of global or module-level with variable or constant.
  // MAX_ROWS has no reference and is dead, as are mTemp and the local constant K, which gives the
  // report's 3.
  IdentRecord& count = f.AddIdent(1, "gCount", "Integer");
  count.IsGlobal = true;
  count.RefCount = 2;
  IdentRecord& maxRows = f.AddIdent(3, "MAX_ROWS");
  maxRows.IsGlobal = maxRows.IsConst = true;
  f.AddIdent(3, "mTemp").AssignCount = 1;  // only assigned: dead
  IdentRecord& limit = f.AddIdent(3, "mLimit");
  limit.IsConst = true;
  limit.RefCount = 1;
  f.AddLocal(5, "n", "Integer").ParamKind = kByValParameter;  // never read, not dead
  f.AddLocal(5, "i", "Integer").RefCount = 3;
  f.AddLocal(6, "K").IsConst = true;

  f.ctx.controls.Resize(3);
  // 10740 bytes show as 10 kB, and the averages start from that whole number: 10 / 3 gives 3.3 kB
  // per module, where 10740 bytes would give 3.5.
  f.ctx.status.TotalSourceBytes = 10 * 1024 + 500;
  f.ctx.project.SourceFileCount = 3;
  f.ctx.status.AnalysisState = kAnalysisComplete;
}

TEST(ProjectSummary, VisualBasic3Project) {
  ProjectReportFixture f;
  SmallProject(f);
  ReportProjectSummary(f.ctx, f.writer);
  // Compares every line, so order, blank lines and column widths count too. The 10 in "Procedures
  // + modules + forms" is 7 procedures plus 3 source files, and the lines per procedure are 200 /
  // 6 = 33, since the DLL procedure has no lines of its own to share.
  EXPECT_EQ(f.Text(),
            f.Titled("Project summary",
                     "Project created in Visual Basic 3.0\n" +
                     Heading("Files") +
                     "Files: 6\n"
                     "DLL files: 1\n"
                     "VBX and OCX files: 1\n"
                     "Source files: 3 (max approx. 400)\n"
                     "Files saved as binary: 1\n" +
                     Heading("Forms and controls") +
                     "Forms: 1 (max 230)\n"
                     "Controls: 3\n" +
                     Heading("Procedures") +
                     "Procedures: 7\n"
                     "Dead procedures: 2\n"
                     "\n"
                     "Procedures, Basic: 6\n"
                     "Procedures, DLL:   1\n"
                     "\n"
                     "Procedures, Global:  3\n"
                     "Procedures, Private: 4\n"
                     "\n"
                     "Subs: 5\n"
                     "Functions: 2\n"
                     "\n"
                     "Procedures + modules + forms: 10 (max 5200)\n" +
                     Heading("Variables and constants") +
                     "Total variables and constants: 7\n"
                     "- Dead variables and constants: 3\n"
                     "\n"
                     "Global and module-level variables and constants: 4\n"
                     "- Global variables: 1\n"
                     "- Global constants: 1\n"
                     "- Module-level variables: 1\n"
                     "- Module-level constants: 1\n"
                     "\n"
                     "Procedure-level variables and constants: 3\n"
                     "- Procedure-level constants: 1\n"
                     "- Procedure-level variables: 1\n"
                     "- Procedure parameters: 1\n" +
                     Heading("Global symbol table") +
                     "Global symbol table size (approx): 0 kB (max 64 kB)\n" +
                     Heading("Code size") +
                     "Lines of code: 200\n"
                     "Bytes of code: 10 kB\n"
                     "\n"
                     "Averages\n"
                     "Lines of code per module: 66\n"
                     "Bytes of code per module: 3.3 kB\n"
                     "\n"
                     "Lines of code per procedure: 33\n"
                     "Bytes of code per procedure: 1.7 kB\n" +
                     Heading("Procedural cyclomatic complexity") +
                     "Complexity  Procedures\n"
                     "  0 -  4       1\n"
                     "  5 -  9       1\n"
                     " 10 - 14       1\n"
                     " 15 - 19       0\n"
                     " 20 - 24       0\n"
                     " 25 - 29       0\n"
                     " 30 - 34       0\n"
                     " 35 - 39       0\n"
                     " 40 - 44       0\n"
                     " 45 - 49       0\n"
                     " 50 -          1\n"
                     "\n"
                     // 81 / 4: a half rounds up
                     "Average complexity: 20.3\n"
                     "\n"
                     "Recommended procedural cyclomatic complexity is under 10\n"));
}

// The shared project brings 12 names: 5 procedures without the two "(declarations)" entries, 4
// identifiers and 3 locals. The resize below therefore adds 1088 blank locals to reach 1100.
TEST(ProjectSummary, VisualBasic4ProjectShowsClassesAndNameTable) {
  ProjectReportFixture f;
  SmallProject(f);
  f.ctx.project.File = "C:\\VB\\DEMO.VBP";
  f.ctx.project.VbVersion = 4;
  f.AddBasic("C:\\VB\\ACCOUNT.CLS", "Account").IsClass = true;
  f.ctx.project.SourceFileCount = 4;
  // 1100 names in all: the name table rounds to 1 kB.
  f.ctx.locals.Resize(f.ctx.locals.Count() + 1100 - 12);
  ReportProjectSummary(f.ctx, f.writer);
  const std::string text = f.Text();
  EXPECT_NE(text.find("Project created in Visual Basic 4.0\n"), std::string::npos);
  EXPECT_NE(text.find("Source files: 4 (max approx. 400)\n"
                      "Class modules: 1\n"
                      "Files opened on project load: 5 (max 384)\n" +
                      Heading("Forms and controls")),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(Heading("Number of identifiers") +
                      "Total number of identifiers: 1103 (max 32000)\n" +
                      Heading("Project name table") +
                      "Project name table size (approx): 1 kB (max 32 kB)\n" +
                      Heading("Code size")),
            std::string::npos)
      << text;
  // OLD.BAS is still marked as binary here, so the line is missing because of the project version
  // and not for want of such a file.
  EXPECT_EQ(text.find("Files saved as binary"), std::string::npos);
  EXPECT_EQ(text.find("Global symbol table"), std::string::npos);
}

TEST(ProjectSummary, VisualBasic5ProjectShowsItsPropertiesAndKindsWithoutLimits) {
  ProjectReportFixture f;
  SmallProject(f);
  f.ctx.project.File = "C:\\VB\\DEMO.VBP";
  f.ctx.project.VbVersion = 5;
  f.ctx.project.ProjectName = "Demo";
  f.ctx.project.ProjectType = "OleDll";
  f.ctx.project.Startup = "(None)";
  f.AddBasic("C:\\VB\\ACCOUNT.CLS", "Account").IsClass = true;
  // User controls and designers carry IsForm as well, yet the report must list them under their
  // own kinds: the expected "Forms: 1" is MAIN.FRM alone.
  FileRecord& gauge = f.AddBasic("C:\\VB\\GAUGE.CTL", "Gauge");
  gauge.IsForm = gauge.IsUserControl = true;
  FileRecord& data = f.AddBasic("C:\\VB\\DE.DSR", "deMain");
  data.IsForm = data.IsDesigner = true;
  // File 7 is ACCOUNT.CLS, the first file added after the six shared ones. The event must change
  // neither the total of 7 nor the 3 dead ones expected below.
  f.AddIdent(7, "Changed").Kind = kEventIdent;  // raised nowhere, yet no dead variable
  ReportProjectSummary(f.ctx, f.writer);
  const std::string text = f.Text();
  EXPECT_NE(text.find("Project created in Visual Basic 5/6\n"
                      "Project name: Demo\n"
                      "Project type: ActiveX DLL\n"
                      "Startup object: (None)\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Source files: 6\n"
                      "Class modules: 1\n"
                      "User controls: 1\n"
                      "Property pages: 0\n"
                      "User documents: 0\n"
                      "Designers: 1\n" +
                      Heading("Forms and controls") + "Forms: 1\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Total variables and constants: 7\n"
                      "- Dead variables and constants: 3\n"
                      "\n"
                      "Global and module-level variables and constants: 4\n"
                      "- Global variables: 1\n"
                      "- Global constants: 1\n"
                      "- Module-level variables: 1\n"),
            std::string::npos)
      << text;
  // One search covers the limits of all sections, as each is written as "(max ...".
  EXPECT_EQ(text.find("(max"), std::string::npos) << text;
  EXPECT_EQ(text.find("Project name table"), std::string::npos);
}

TEST(ProjectSummary, GlobalSymbolTableRoundsToNearestKilobyte) {
  // The step lies at half a kilobyte: 507 + 4 = 511 bytes round down to 0 kB, and 508 + 4 = 512
  // round up to 1 kB.
  struct Case { size_t nameLength; const char* line; } cases[] = {
      // one library file of weight length + 4
      {507, "Global symbol table size (approx): 0 kB (max 64 kB)"},
      {508, "Global symbol table size (approx): 1 kB (max 64 kB)"},
  };
  for (const Case& c : cases) {
    ProjectReportFixture f;
    f.AddFile(std::string(c.nameLength, 'A')).IsLibrary = true;
    ReportProjectSummary(f.ctx, f.writer);
    EXPECT_NE(f.Text().find(c.line), std::string::npos) << c.nameLength << "\n" << f.Text();
  }
}

TEST(ProjectSummary, BeforeAnalysisAndForAnEmptyProject) {
  // No file, no procedure: the averages divide by nothing and show 0; no dead counts
  // before phase 2, and no complexity section without any complexity.
  ProjectReportFixture f;
  ReportProjectSummary(f.ctx, f.writer);
  const std::string text = f.Text();
  EXPECT_NE(text.find("Averages\n"
                      "Lines of code per module: 0\n"
                      "Bytes of code per module: 0.0 kB\n"
                      "\n"
                      "Lines of code per procedure: 0\n"
                      "Bytes of code per procedure: 0.0 kB\n"
                      "\n\n"),
            std::string::npos)
      << text;
  // The search is case-sensitive and spans the whole report, so it covers the dead procedures as
  // well as the dead variables.
  EXPECT_EQ(text.find("Dead"), std::string::npos);
  EXPECT_EQ(text.find("complexity"), std::string::npos);
}

TEST(ProjectSummary, ComplexityWaitsForARunningAnalysis) {
  ProjectReportFixture f;
  SmallProject(f);
  // SmallProject has already set the state to complete, so this shows that a running analysis
  // takes precedence and the notice replaces the whole table.
  f.ctx.status.AnalysisRunning = true;
  ReportProjectSummary(f.ctx, f.writer);
  EXPECT_NE(f.Text().find(Heading("Procedural cyclomatic complexity") +
                          "Analysis not complete yet\n\n\n"),
            std::string::npos)
      << f.Text();
}

TEST(ProjectSummary, DeclarationsSectionsCountAsSubs) {
  ProjectReportFixture f;
  f.AddBasic("C:\\VB\\A.BAS", "A.BAS");
  f.AddProc(1, "(declarations)");
  // Only F is marked as a function. The declarations entry is not, so it falls among the subs, and
  // subs plus functions add up to all procedures.
  f.AddProc(1, "F").IsFunction = true;
  ReportProjectSummary(f.ctx, f.writer);
  EXPECT_NE(f.Text().find("Procedures: 2\n"), std::string::npos);
  EXPECT_NE(f.Text().find("Subs: 1\nFunctions: 1\n"), std::string::npos);
}

TEST(NumberFormat, OneDecimalRoundsHalvesAwayFromZero) {
  // 0.25 and 20.25 are exact in binary, so they are true halves, which rounding to even would turn
  // into 0.2 and 20.2. -0.04 must lose its sign along with its digits and not print as "-0.0".
  struct Case { double value; const char* text; } cases[] = {
      {0, "0.0"}, {3, "3.0"}, {0.25, "0.3"}, {20.25, "20.3"}, {1.04, "1.0"}, {-0.04, "0.0"},
      {1234.56, "1234.6"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatOneDecimal(c.value), c.text) << c.value;
  // A zero divisor yields zero, which lets the report print averages for an empty project.
  EXPECT_EQ(RatioOneDecimal(5, 0), "0.0");
  EXPECT_EQ(WholeRatio(5, 0), 0);
  // Padding only ever adds blanks: text wider than the column is kept whole and not cut.
  EXPECT_EQ(PadLeft("7", 3), "  7");
  EXPECT_EQ(PadLeft("1234", 3), "1234");
}

}  // namespace
}  // namespace qm::test

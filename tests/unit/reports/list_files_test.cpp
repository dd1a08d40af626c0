/*
 * The tests print the sample project built by BuildSample, first as a list of files and then as
 * the section of a single file, and compare the text. Both reports read the same context, and a
 * detailed file list consists of the single-file sections in sorted order, which is why one
 * expected section serves both groups of tests. Where a test prints several reports, f.Clear() has
 * to come between them, or the next comparison would see the earlier text as well.
 */
#include "reports/list_files.h"

#include <gtest/gtest.h>

#include "report_fixture.h"
#include "reports/file_report.h"

namespace qm::test {
namespace {

TEST(FileList, PathsByNameAndGroupedByExtension) {
  ReportFixture f;
  BuildSample(f);
  // The second option asks for details; with false just the paths are printed.
  ReportFileList(f.t.ctx, f.writer, {ListFilesOptions::Sort::ByName, false});
  EXPECT_EQ(f.Text(), TitleBlock("File list") +
                          "\n"
                          "C:\\VB\\ABOUT.FRM\n"
                          "C:\\VB\\FORM1.FRM\n"
                          "C:\\VB\\FORM1.FRX\n"
                          "C:\\VB\\MAIN.BAS\n");
  f.Clear();
  // Within one extension the files keep their table order.
  ReportFileList(f.t.ctx, f.writer, {ListFilesOptions::Sort::ByType, false});
  // The groups come in the order BAS, FRM, FRX, each closed by a blank line, the last one too.
  // FORM1 stands before ABOUT here, the reverse of the list by name.
  EXPECT_EQ(f.Text(), TitleBlock("File list") +
                          "\n"
                          "C:\\VB\\MAIN.BAS\n"
                          "\n"
                          "C:\\VB\\FORM1.FRM\n"
                          "C:\\VB\\ABOUT.FRM\n"
                          "\n"
                          "C:\\VB\\FORM1.FRX\n"
                          "\n");
}

// Shared by the single-file test and the detailed list, so a change of layout is made once. The
// option button is indented under the frame that contains it.
const std::string kForm1Section = HeadingBlock("Form1") +
                                  "C:\\VB\\FORM1.FRM\n"
                                  "Attribute VB_Name = \"Form1\"\n"
                                  "' Main form\n"
                                  "Public Alpha(5) As String\n"
                                  "Private Zeta(1 To 3) As Integer\n"
                                  "\n"
                                  "Calls:\n"
                                  "- main.bas\n"
                                  "\n"
                                  "Controls on Form Form1\n"
                                  "- CommandButton cmdOK\n"
                                  "- Frame fra\n"
                                  "    - OptionButton opt\n"
                                  "\n";

TEST(FileReport, SectionOfAFormWithDeclarationsDependenciesAndControls) {
  ReportFixture f;
  SampleProject s = BuildSample(f);
  ReportSingleFile(f.t.ctx, f.writer, s.form1);
  EXPECT_EQ(f.Text(), kForm1Section);
  // The identifier table keeps its order; a second report prints the same.
  EXPECT_EQ(TrimBlanks(f.t.ctx.idents[4].Name), "Zeta");
  f.Clear();
  ReportSingleFile(f.t.ctx, f.writer, s.form1);
  EXPECT_EQ(f.Text(), kForm1Section);
}

TEST(FileReport, ModuleVariablesComeBeforeConstantsAndUsersAreListed) {
  ReportFixture f;
  SampleProject s = BuildSample(f);
  ReportSingleFile(f.t.ctx, f.writer, s.mainBas);
  // The call from form1.frm appears here from the other side, under "Called by". Constants follow
  // all the variables, even the private one.
  EXPECT_EQ(f.Text(), HeadingBlock("Main") +
                          "C:\\VB\\MAIN.BAS\n"
                          "Attribute VB_Name = \"Main\"\n"
                          "' Module comment\n"
                          "Public Total As Long\n"
                          "Private x\n"
                          "Public Const MAXV = 10\n"
                          "\n"
                          "Called by:\n"
                          "- form1.frm\n"
                          "\n");
}

TEST(FileReport, BinaryListedOnlyAndUnfinishedFiles) {
  ReportFixture f;
  SampleProject s = BuildSample(f);
  ReportSingleFile(f.t.ctx, f.writer, s.about);
  // Without readable source, the section is reduced to the path, marked as binary, and a blank
  // line. The FRX file below gets neither the mark nor the blank line.
  EXPECT_EQ(f.Text(), HeadingBlock("about.frm") + "C:\\VB\\ABOUT.FRM (Binary)\n\n");
  f.Clear();
  ReportSingleFile(f.t.ctx, f.writer, s.frx);
  EXPECT_EQ(f.Text(), HeadingBlock("form1.frx") + "C:\\VB\\FORM1.FRX\n");

  // While phase 1 runs there are no declarations to list, and no dependency sections.
  f.Clear();
  // The state is changed after the sample is built, so the tables are still full. What disappears
  // from the section is therefore held back because of the state, not for lack of data.
  f.t.ctx.status.AnalysisState = kPhase1NotFinished;
  f.t.ctx.status.AnalysisRunning = true;
  ReportSingleFile(f.t.ctx, f.writer, s.form1);
  EXPECT_EQ(f.Text(), HeadingBlock("Form1") +
                          "C:\\VB\\FORM1.FRM\n"
                          "Attribute VB_Name = \"Form1\"\n"
                          "' Main form\n"
                          "Analysis phase 1 not ended yet\n"
                          "\n");

  f.Clear();
  // Tables count from 1, so 0 means no file, and nothing at all is written, not even a heading.
  ReportSingleFile(f.t.ctx, f.writer, 0);
  EXPECT_EQ(f.out.str(), "");
}

TEST(FileList, DetailsPrintEachSection) {
  ReportFixture f;
  BuildSample(f);
  ReportFileList(f.t.ctx, f.writer, {ListFilesOptions::Sort::ByName, true});
  std::string text = f.Text();
  // Finding the text at position 0 means that the report starts with the title followed at once by
  // the first section.
  EXPECT_EQ(text.find(TitleBlock("File list") + "\n" + HeadingBlock("about.frm")), 0u) << text;
  // The form's section has to be whole and run straight into the next file's heading, with nothing
  // added between them.
  EXPECT_NE(text.find(kForm1Section + HeadingBlock("form1.frx")), std::string::npos) << text;
}

}  // namespace
}  // namespace qm::test

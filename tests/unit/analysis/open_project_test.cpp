/*
 * Drives OpenProject and ResetProject through a TestContext, whose in-memory files, scripted
 * dialogs, recording view and settings replace the real ones. A test first lays out files and
 * dialog answers, then opens a path and checks both the project state in the context and what the
 * user was shown. Tests with a case table build a fresh context for each row, so messages,
 * captions and counts start anew. Several checks rest on indirect evidence, such as a message that
 * appears only if a certain file was opened.
 */
#include "analysis/open_project.h"

#include <gtest/gtest.h>

#include "project/file_table.h"
#include "support/test_context.h"

namespace qm {
namespace {

// Serves as a probe: OpenProject shows kCorruptMessage when it has opened an analysis file with
// this text, so the message tells a test whether the .ANL was read.
constexpr const char* kCorruptAnalysis = "Project 2.1\r\n";
constexpr const char* kCorruptMessage =
    "The analysis file is corrupt. Reanalyzing the project from scratch.";

// M.BAS is listed in the project but never added to the file system, yet the file table must still
// hold one entry for it.
TEST(OpenProject, DialogAsksForAProjectAndRemembersItsFolder) {
  test::TestContext t;
  t.fs.AddFile("C:\\VB\\PROJ\\P.VBP", "Module=M; M.BAS\n");
  t.dialogs.QueueFileName("C:\\VB\\PROJ\\P.VBP");

  // An empty path is what brings up the dialog. The answer has to be queued before this call.
  EXPECT_TRUE(OpenProject(t.ctx, ""));
  ASSERT_EQ(t.dialogs.fileRequests().size(), 1u);
  const FileDialogRequest& r = t.dialogs.fileRequests()[0];
  EXPECT_EQ(r.title, "Open Project");
  EXPECT_EQ(r.fileName, "");
  EXPECT_EQ(r.defaultExt, "vbp");
  EXPECT_EQ(r.filter, "Project files|*.vbp;*.mak;*.anl;*.vbg|All files|*.*");
  // The folder is stored without a closing backslash.
  EXPECT_EQ(t.settings.Read("General", "ProjectDirectory"), "C:\\VB\\PROJ");
  EXPECT_EQ(t.view.caption, "Quillmap 3.0 - P.VBP");
  EXPECT_EQ(t.view.menusShown, 1);
  EXPECT_EQ(t.ctx.project.File, "C:\\VB\\PROJ\\P.VBP");
  EXPECT_EQ(t.ctx.files.Count(), 1);
}

// A file that cannot be read as what the project file says is named in one message
// after the analysis; files read as listed are not.
TEST(OpenProject, FilesNotReadAsListedAreNamedOnce) {
  // A null named means no message at all may appear. Otherwise it holds the lines after the
  // heading, in the order the project lists the files: the first row lists four forms and names
  // only the third and fourth.
  struct Case { const char* project; const char* text; const char* named; } cases[] = {
      {"C:\\VB\\P.MAK", "GOOD.FRM\r\nINDENT.FRM\r\nCODE.FRM\r\nEMPTY.FRM\r\n",
       "\nCODE.FRM: no form description (its first line is no version line)"
       "\nEMPTY.FRM: no form description (its first line is no version line)"},
      {"C:\\VB\\P.VBP", "Form=GAUGE.CTL\r\n",
       "\nGAUGE.CTL: a file of Visual Basic 5/6 in a Visual Basic 4 project"},
      {"C:\\VB\\P.MAK", "VBGROUP 5.0\r\nStartupProject=A.vbp\r\n",
       "\nP.MAK: a project group, not a project (open it as a .vbg)"},
      {"C:\\VB\\P.VBP", "Type=Exe\r\nUserControl=GAUGE.CTL\r\nForm=GOOD.FRM\r\n", nullptr},
      // A form that is not there is listed as not found; it was not misread.
      {"C:\\VB\\P.MAK", "GOOD.FRM\r\nGONE.FRM\r\n", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    test::TestContext t;
    t.fs.AddFile("C:\\VB\\GOOD.FRM", "VERSION 2.00\r\nBegin Form G\r\nEnd\r\n");
    // Blanks before VERSION do not spoil the version line, so this form is expected to be read as
    // listed.
    t.fs.AddFile("C:\\VB\\INDENT.FRM", "   VERSION 2.00\r\nBegin Form I\r\nEnd\r\n");
    t.fs.AddFile("C:\\VB\\CODE.FRM", "Sub A ()\r\nEnd Sub\r\n");
    t.fs.AddFile("C:\\VB\\EMPTY.FRM", "");
    t.fs.AddFile("C:\\VB\\GAUGE.CTL", "VERSION 5.00\r\nBegin VB.UserControl Gauge\r\nEnd\r\n");
    t.fs.AddFile(c.project, c.text);
    // Opening succeeds in every row, even for the group file under a .MAK name; misread files only
    // add a message.
    ASSERT_TRUE(OpenProject(t.ctx, c.project));
    if (!c.named) {
      EXPECT_TRUE(t.dialogs.messages().empty());
      continue;
    }
    // Two bad files in the first row still give one message, not one each.
    ASSERT_EQ(t.dialogs.messages().size(), 1u);
    EXPECT_EQ(t.dialogs.messages()[0].text,
              std::string("These files could not be read as what the project file says they are:") + c.named);
  }
}

TEST(OpenProject, GroupFileOpensTheProjectChosenFromIt) {
  // The choice counts from 1 in the order offered, with 0 for cancel. Choice 2 therefore opens
  // LIB.VBP from its subfolder.
  struct Case { int choice; const char* opened; const char* message; } cases[] = {
      {2, "C:\\VB\\G\\LIB\\LIB.VBP", nullptr},
      {0, nullptr, nullptr},  // cancelled
      {1, nullptr, "Cannot open /memory/C:\\VB\\G\\MAIN.VBP: No such file or directory."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.choice);
    test::TestContext t;
    // MAIN.VBP is named by the group but not added, which makes choice 1 fail with a message.
    t.fs.AddFile("C:\\VB\\G\\ALL.VBG", "VBGROUP 5.0\r\nStartupProject=Main.vbp\r\nProject=Lib\\Lib.vbp\r\n");
    t.fs.AddFile("C:\\VB\\G\\LIB\\LIB.VBP", "Type=OleDll\r\n");
    t.view.groupProjectChoice = c.choice;
    EXPECT_EQ(OpenProject(t.ctx, "C:\\VB\\G\\ALL.VBG"), c.opened != nullptr);
    // The names are offered in upper case without their folders, startup project first, and a
    // project whose file does not exist is offered too.
    EXPECT_EQ(t.view.groupProjectsOffered, (std::vector<std::string>{"MAIN.VBP", "LIB.VBP"}));
    if (c.opened) {
      EXPECT_EQ(t.ctx.project.File, c.opened);
      EXPECT_EQ(t.ctx.project.ProjectType, "OleDll");
    } else {
      EXPECT_EQ(t.view.caption, "");
    }
    ASSERT_EQ(t.dialogs.messages().size(), c.message ? 1u : 0u);
    if (c.message) {
      EXPECT_EQ(t.dialogs.messages()[0].text, c.message);
    }
  }
}

// No file name is queued, so the dialog counts as cancelled. The folder setting is filled
// beforehand to show that it is not overwritten.
TEST(OpenProject, CancelledDialogChangesNothing) {
  test::TestContext t;
  t.settings.Write("General", "ProjectDirectory", "C:\\QUILLMAP");
  EXPECT_FALSE(OpenProject(t.ctx, ""));
  EXPECT_EQ(t.dialogs.fileRequests().size(), 1u);
  EXPECT_EQ(t.view.caption, "");
  EXPECT_EQ(t.view.menusShown, 0);
  EXPECT_EQ(t.settings.Read("General", "ProjectDirectory"), "C:\\QUILLMAP");
}

// With .VBP and .MAK both present, an .ANL or a bare name leads to the .VBP; without a .VBP it
// falls back to .MAK. A name given with .MAK is taken as it is, even beside a .VBP.
TEST(OpenProject, AnalysisFileOrBareNameStandsForTheProject) {
  struct Case {
    const char* given;
    bool vbpPresent;
    const char* projectFile;
    bool analysisOpened;  // seen by the corrupt-file message of the .ANL fixture
  } cases[] = {
      {"C:\\VB\\X.ANL", true, "C:\\VB\\X.VBP", true},
      {"C:\\VB\\x.anl", false, "C:\\VB\\X.MAK", true},
      {"C:\\VB\\X", true, "C:\\VB\\X.VBP", false},
      {"C:\\VB\\X", false, "C:\\VB\\X.MAK", false},
      {"C:\\VB\\X.MAK", true, "C:\\VB\\X.MAK", false},
  };
  for (const auto& c : cases) {
    test::TestContext t;
    if (c.vbpPresent) t.fs.AddFile("C:\\VB\\X.VBP", "Title=\"Four\"\n");
    t.fs.AddFile("C:\\VB\\X.MAK", "A.BAS\n");
    // Present in every row, so a row without the message shows that the analysis file was passed
    // over, not that it was absent.
    t.fs.AddFile("C:\\VB\\X.ANL", kCorruptAnalysis);

    EXPECT_TRUE(OpenProject(t.ctx, c.given)) << c.given;
    EXPECT_EQ(t.ctx.project.File, c.projectFile) << c.given;
    // The emptiness test must come first, since there may be no message to index.
    bool messaged = !t.dialogs.messages().empty() && t.dialogs.messages()[0].text == kCorruptMessage;
    EXPECT_EQ(messaged, c.analysisOpened) << c.given;
  }
}

// A project that cannot be opened is named in the message with the reason, and the
// window keeps the project it shows: caption, gauge and lists stay untouched.
TEST(OpenProject, ProjectThatCannotBeOpenedLeavesTheWindowAsItWas) {
  struct Case {
    const char* given;
    const char* message;
  };
  const Case cases[] = {
      {"C:\\VB\\X.ANL", "Cannot open /memory/C:\\VB\\X.MAK: No such file or directory."},
      {"C:\\VB\\NONE.VBP", "Cannot open /memory/C:\\VB\\NONE.VBP: No such file or directory."},
      {"C:\\VB", "Cannot open /memory/C:\\VB: Is a directory."},
      {"C:\\VB\\TOOL.VBP", "/memory/C:\\VB\\TOOL.VBP is not a Visual Basic project file."},
      {"C:\\VB\\PICTURE.MAK", "/memory/C:\\VB\\PICTURE.MAK is not a Visual Basic project file."},
      {"C:\\VB\\EMPTY.VBP", "/memory/C:\\VB\\EMPTY.VBP is empty: it is not a Visual Basic project file."},
  };
  for (const Case& c : cases) {
    test::TestContext t;
    // Neither X.VBP nor X.MAK exists here, so the failure names X.MAK, the last name tried.
    t.fs.AddFile("C:\\VB\\X.ANL", kCorruptAnalysis);
    // The explicit length keeps the zero bytes, which would otherwise end the string. The literal
    // is split because E is a hex digit and would be read as part of the escape.
    t.fs.AddFile("C:\\VB\\TOOL.VBP", std::string("\x7F" "ELF\x02\x01\x01\0\0\0", 10));
    // The first line looks like a normal entry; the control bytes after it are what get the file
    // refused.
    t.fs.AddFile("C:\\VB\\PICTURE.MAK", "FORM1.FRM\r\n\x01\x02");
    // Blanks and line ends alone count as empty.
    t.fs.AddFile("C:\\VB\\EMPTY.VBP", " \r\n\r\n");
    t.view.caption = "Quillmap 3.0 - OLD.VBP";
    const int unloaded = t.view.windowsUnloaded;
    EXPECT_FALSE(OpenProject(t.ctx, c.given)) << c.given;
    ASSERT_EQ(t.dialogs.messages().size(), 1u) << c.given;  // the analysis file is not opened
    EXPECT_EQ(t.dialogs.messages()[0].text, c.message);
    EXPECT_EQ(t.view.caption, "Quillmap 3.0 - OLD.VBP") << c.given;
    EXPECT_EQ(t.view.windowsUnloaded, unloaded) << c.given;  // nor the windows of the project shown
    EXPECT_FALSE(t.ctx.status.AnalysisRunning);
  }
}

TEST(OpenProject, ResetProjectEmptiesTheProjectButKeepsTheRunState) {
  test::TestContext t;
  t.fs.AddFile("C:\\VB\\A.VBP", "Module=A; A.BAS\nModule=B; B.BAS\nMajorVer=3\nTitle=A\n");
  ASSERT_TRUE(OpenProject(t.ctx, "C:\\VB\\A.VBP"));
  ASSERT_EQ(t.ctx.files.Count(), 2);
  // The tables and counters are filled by hand so that each has something to lose; the sizes only
  // need to be above zero.
  t.ctx.controls.Resize(3);
  t.ctx.identRefs.Resize(9);
  t.ctx.status.TotalSourceBytes = 5000;
  t.ctx.status.TotalSourceLines = 120;
  t.ctx.status.StopRequested = true;
  t.ctx.project.SourceFileCount = 2;
  t.ctx.run.localTableMessageShown = true;
  t.ctx.run.identRefMessageShown = true;
  t.view.labels["Procedures"] = "17";
  // Read after OpenProject, so that the difference of one below belongs to ResetProject alone.
  int unloaded = t.view.windowsUnloaded;

  ResetProject(t.ctx);
  EXPECT_EQ(t.ctx.files.Count(), 0);
  EXPECT_EQ(t.ctx.controls.Count(), 0);
  EXPECT_EQ(t.ctx.identRefs.Count(), 0);
  EXPECT_EQ(t.ctx.status.TotalSourceBytes, 0);
  EXPECT_EQ(t.ctx.status.TotalSourceLines, 0);
  EXPECT_FALSE(t.ctx.status.StopRequested);
  EXPECT_EQ(t.ctx.project.SourceFileCount, 0);
  // MajorVer=3 was loaded from the project, so an empty version shows a real reset, while the
  // project's path on the next line survives it.
  EXPECT_EQ(t.ctx.project.Version, "");
  EXPECT_EQ(t.ctx.project.File, "C:\\VB\\A.VBP");
  EXPECT_TRUE(t.ctx.run.localTableMessageShown);
  EXPECT_FALSE(t.ctx.run.identRefMessageShown);  // each incomplete analysis says so
  EXPECT_EQ(t.view.windowsUnloaded, unloaded + 1);
  EXPECT_EQ(t.view.projectIcons.back(), "");
  for (const char* label : {"AllFiles", "BinaryFiles", "SourceFiles", "SourceSize", "SourceLines",
                            "Procedures", "VarsAndConsts", "LocalVarsAndConsts", "iRefs"})
    EXPECT_EQ(t.view.labels[label], "0") << label;
  EXPECT_EQ(t.view.labels["ProjectTitle"], "");

  // The next project starts from the empty table.
  t.fs.AddFile("C:\\VB\\B.MAK", "ONE.BAS\n");
  // One file and one row, not three, show that nothing of A.VBP's two modules is carried over. The
  // title comes from the file name, as B.MAK gives none.
  ASSERT_TRUE(OpenProject(t.ctx, "C:\\VB\\B.MAK"));
  EXPECT_EQ(t.ctx.files.Count(), 1);
  EXPECT_EQ(t.ctx.project.Title, "B");
  EXPECT_EQ(t.ctx.project.VbVersion, 3);
  EXPECT_EQ(t.view.fileRows.size(), 1u);
}

}  // namespace
}  // namespace qm

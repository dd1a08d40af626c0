/*
 * Follows a report from the written file to the program that opens it: Word over DDE or the
 * program associated with the extension. After that the writer goes back to a display. The
 * fixture's shell and DDE client only record what they are asked to start or send, and can be told
 * to fail, so the tests compare arguments, messages and counts. Only the ProcessShell test starts
 * real processes. The rest checks the layers below, ShellExt and RunProgram, and the reading of
 * the output settings.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "output/editor_launch.h"
#include "output/output_settings.h"
#include "output/word_dde.h"
#include "output_fixture.h"
#include "platform/posix/process_shell.h"

namespace qm::test {
namespace {

TEST(EditorTarget, FileThenEditorThenBackToDisplay) {
  OutputFixture f;
  f.shell.Associate("txt", "xdg-open");
  f.writer.SetEnhancedDisplayChecked(true);
  f.ToFile(kFileText, "C:\\OUT\\R.TXT", kOutputEditor);
  f.writer.BeginReport();
  f.writer.ReportLine("body");
  f.writer.EndReport();

  EXPECT_EQ(f.t.fs.Written("C:\\OUT\\R.TXT"), Crlf("body\n\n\n" + std::string(kFooter) + "\n"));
  ASSERT_EQ(f.shell.starts().size(), 1u);
  // The editor gets the path as the file system of the test maps it, under /memory/, and not the
  // DOS path the report was written to.
  EXPECT_EQ(f.shell.starts()[0].argv,
            (std::vector<std::string>{"xdg-open", "/memory/C:\\OUT\\R.TXT"}));
  EXPECT_EQ(f.shell.starts()[0].showCode, 1);
  EXPECT_TRUE(f.dde.tried().empty());
  // The editor is a target for one report only. Afterwards the writer returns to a display, the
  // enhanced one here because its box is checked.
  EXPECT_EQ(f.writer.GetOutputType(), kOutputEnhancedDisplay);
  EXPECT_EQ(f.windows.calls, (std::vector<std::string>{"option 0"}));
}

// Word styles with an RTF file try DDE first. Nobody answers, so there is one attempt and no
// Activate after it, and the associated program is started instead. The enhanced box is not
// checked, so the writer returns to the plain display.
TEST(EditorTarget, WordThroughDdeFailsAndTheAssociationIsUsed) {
  OutputFixture f;
  f.shell.Associate("rtf", "xdg-open");
  f.writer.SetUseWordStyles(true);
  f.ToFile(kFileRichText, "C:\\OUT\\R.RTF", kOutputEditor);
  f.writer.BeginReport();
  f.writer.EndReport();
  ASSERT_EQ(f.dde.tried().size(), 1u);
  EXPECT_EQ(f.dde.tried()[0].first, "WinWord|System");
  EXPECT_EQ(f.dde.tried()[0].second, "[FileOpen(\"C:\\OUT\\R.RTF\")]");
  ASSERT_EQ(f.shell.starts().size(), 1u);
  EXPECT_EQ(f.writer.GetOutputType(), kOutputDisplay);
}

// Gives the same result code to every command and keeps the commands in order. The topic is
// ignored.
class AnsweringDde final : public DdeClient {
 public:
  explicit AnsweringDde(int error) : error_(error) {}
  std::vector<std::string> commands;
  int Execute(const std::string&, const std::string& command) override {
    commands.push_back(command);
    return error_;
  }

 private:
  int error_;
};

// Only no error and a timeout count as success; any other code, listed or not, is a failure.
TEST(EditorTarget, DdeTimeoutCountsAsSuccess) {
  struct Case {
    int error;
    bool ok;
  } cases[] = {{kDdeNoError, true}, {kDdeTimeout, true}, {kDdeNoResponse, false}, {285, false}};
  for (const Case& c : cases) {
    AnsweringDde dde(c.error);
    EXPECT_EQ(DdeExecute(&dde, kWordTopic, "[x]"), c.ok) << "error " << c.error;
  }
  // Having no DDE client is an ordinary failure, so the caller can fall back to the association.
  EXPECT_FALSE(DdeExecute(nullptr, kWordTopic, "[x]"));

  OutputFixture f;
  AnsweringDde word(kDdeTimeout);
  f.t.ctx.svc.dde = &word;
  // Once FileOpen is accepted, Activate follows with the bare file name, without the folder. Both
  // time out here, and the document still counts as opened.
  EXPECT_TRUE(OpenInWord(f.t.ctx, "C:\\OUT\\R.RTF"));
  EXPECT_EQ(word.commands,
            (std::vector<std::string>{"[FileOpen(\"C:\\OUT\\R.RTF\")]", "[Activate(\"R.RTF\")]"}));
}

// Each row makes one step fail: a lookup code of 0 leaves the lookup working, and an error number
// of 0 leaves the start working. The text of the cause, where one is known, becomes the title of
// the box; code 5 has none, so the title is empty.
TEST(EditorLaunch, FailureMessages) {
  struct Case {
    const char* name;
    int lookupFailure;
    ShellError startFailure;
    const char* text;
    const char* title;
  } cases[] = {
      {"no association", kAssocNoAssociation, {},
       "No editor specified for file type .TXT. Please assign an editor to this file extension "
       "in the Windows File Manager.",
       ""},
      {"document missing", kAssocFileNotFound, {}, "Couldn't start editor for file C:\\OUT\\R.TXT",
       "File not found"},
      {"unknown system code", 5, {}, "Couldn't start editor for file C:\\OUT\\R.TXT", ""},
      {"editor will not start", 0, {53, "File not found"},
       "Couldn't start editor for file C:\\OUT\\R.TXT", "File not found"},
  };
  for (const Case& c : cases) {
    OutputFixture f;
    f.shell.Associate("txt", "editor");
    if (c.lookupFailure) f.shell.FailLookups(c.lookupFailure);
    if (c.startFailure.number) f.shell.FailNextStart(c.startFailure);
    LaunchEditor(f.t.ctx, "C:\\OUT\\R.TXT");
    ASSERT_EQ(f.t.dialogs.messages().size(), 1u) << c.name;
    EXPECT_EQ(f.t.dialogs.messages()[0].text, c.text) << c.name;
    EXPECT_EQ(f.t.dialogs.messages()[0].title, c.title) << c.name;
    EXPECT_EQ(f.t.dialogs.messages()[0].icon, MessageIcon::Exclamation) << c.name;
  }
}

// The start fails as in the last row above, but error number 6 shows no message.
TEST(EditorLaunch, ErrorSixIsSilent) {
  OutputFixture f;
  f.shell.Associate("txt", "editor");
  f.shell.FailNextStart({6, "Overflow"});
  LaunchEditor(f.t.ctx, "C:\\OUT\\R.TXT");
  EXPECT_TRUE(f.t.dialogs.messages().empty());
}

TEST(EditorLaunch, PathWithBlanksIsOneDocument) {
  OutputFixture f;
  // The length of 13 keeps the zero byte and what follows it in the string: 8 + 1 + 4. The
  // association has to be cut at the zero byte and freed of its leading blanks, which leaves
  // "editor".
  f.shell.Associate("txt", std::string("  editor\0junk", 13));
  LaunchEditor(f.t.ctx, "C:\\MY REPORTS\\R.TXT");
  ASSERT_EQ(f.shell.starts().size(), 1u);
  EXPECT_EQ(f.shell.starts()[0].argv,
            (std::vector<std::string>{"editor", "/memory/C:\\MY REPORTS\\R.TXT"}));
}

TEST(ShellExt, ProgramsAndDocuments) {
  struct Case {
    const char* command;
    std::vector<std::string> argv;
    std::string workingDir;
  } cases[] = {
      {"C:\\TOOLS\\EDIT.EXE -n C:\\A.TXT", {"/memory/C:\\TOOLS\\EDIT.EXE", "-n", "C:\\A.TXT"}, "/memory"},
      {"gedit  one two", {"gedit", "one", "two"}, ""},
      {"C:\\TOOLS\\RUN.BAT", {"/memory/C:\\TOOLS\\RUN.BAT"}, "/memory"},
      {"C:\\TOOLS\\SCRIPT.SH x", {"/memory/C:\\TOOLS\\SCRIPT.SH", "x"}, "/memory"},  // executable file
      {"C:\\OUT\\R.TXT /p", {"xdg-open", "/memory/C:\\OUT\\R.TXT", "/p"}, ""},
  };
  for (const Case& c : cases) {
    OutputFixture f;
    f.shell.Associate("txt", "xdg-open");
    f.shell.AddProgramFile("/memory/C:\\TOOLS\\SCRIPT.SH");
    ShellError pending;
    EXPECT_TRUE(ShellExt(f.t.ctx, c.command, 0, true, false, &pending)) << c.command;
    ASSERT_EQ(f.shell.starts().size(), 1u) << c.command;
    EXPECT_EQ(f.shell.starts()[0].argv, c.argv) << c.command;
    EXPECT_EQ(f.shell.starts()[0].workingDir, c.workingDir) << c.command;
  }
}

// State 2 gives the same code with or without focus. An unknown state such as 7 falls back to 1,
// even without focus.
TEST(ShellExt, ShowCodes) {
  struct Case {
    int state;
    bool focus;
    int code;
  } cases[] = {{0, true, 1}, {0, false, 4}, {1, true, 2}, {1, false, 6}, {2, true, 3}, {2, false, 3}, {7, false, 1}};
  for (const Case& c : cases)
    EXPECT_EQ(ShowCodeFor(c.state, c.focus), c.code) << c.state << " focus " << c.focus;
}

// The option stops the call before anything is started: it returns false and tells the user why.
TEST(ShellExt, NoShell32Refuses) {
  OutputFixture f;
  f.t.ctx.run.NoShell32 = true;
  ShellError pending;
  EXPECT_FALSE(ShellExt(f.t.ctx, "gedit", 0, true, false, &pending));
  EXPECT_TRUE(f.shell.starts().empty());
  ASSERT_EQ(f.t.dialogs.messages().size(), 1u);
  EXPECT_EQ(f.t.dialogs.messages()[0].text, "/NOSHELL32 option specified; quitting function ShellExt");
}

TEST(RunProgram, WaitsUntilTheUsageCountDrops) {
  OutputFixture f;
  // The first look gives 2, and waiting goes on while the count stays there. The fourth look finds
  // 1, which ends it, although the count has not reached 0.
  f.shell.ScriptUsageCounts({2, 2, 2, 1});
  EXPECT_TRUE(RunProgram(f.t.ctx, {"tool"}, 1, true, "", nullptr));
  EXPECT_EQ(f.shell.usageQueries(), 4);

  // A task that has ended before the first look is not waited for.
  f.shell.ScriptUsageCounts({0, 0, 0});
  EXPECT_TRUE(RunProgram(f.t.ctx, {"tool"}, 1, true, "", nullptr));
  // The counter runs on from the first run, so 5 means a single look this time: a count of 0 at
  // the start ends the wait at once.
  EXPECT_EQ(f.shell.usageQueries(), 5);
}

TEST(ProcessShell, StartsAndWaitsForARealProgram) {
  ProcessShell shell;
  ShellError error;
  TaskHandle task = shell.StartProgram({"sleep", "0.05"}, 1, "/", &error);
  ASSERT_NE(task, 0) << error.text;
  // Read right after the start, while the program still has most of its 50 ms to sleep.
  EXPECT_EQ(shell.UsageCount(task), 1);
  // Looks every 10 ms, at most 500 times, so a program that never ends fails the test after about
  // five seconds instead of hanging it.
  for (int i = 0; i < 500 && shell.UsageCount(task) > 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(shell.UsageCount(task), 0);

  // A program that can't be found is reported by the start itself, with handle 0 and error 53, and
  // not by a task that ends early.
  EXPECT_EQ(shell.StartProgram({"/no/such/program"}, 1, "", &error), 0);
  EXPECT_EQ(error.number, 53);
}

TEST(OutputSettings, ReadWithDefaults) {
  TestContext t;
  // Nothing has been written yet, so these are the pure defaults. The enhanced display is on
  // unless a setting turns it off.
  OutputSettings none = ReadOutputSettings(t.settings);
  EXPECT_EQ(none.fileType, 0);
  EXPECT_FALSE(none.useWordStyles);
  EXPECT_TRUE(none.enhancedDisplay);
  EXPECT_EQ(none.printerFont.name, "Courier New");
  EXPECT_EQ(none.printerFont.size, 9);

  t.settings.Write("Output", "File type", "3");  // out of range: the default
  t.settings.Write("Output", "WinWord", "True");
  t.settings.Write("Options", "EnhancedDisplay", "");  // empty: the default
  t.settings.Write("Printer", "FontName", "Arial");
  t.settings.Write("Printer", "FontSize", "12");
  t.settings.Write("Printer", "FontBold", "False");
  // Both ways of writing a Boolean are read: the words True and False, and -1, the value of True
  // in Visual Basic.
  t.settings.Write("Printer", "FontItalic", "-1");
  OutputSettings s = ReadOutputSettings(t.settings);
  EXPECT_EQ(s.fileType, 0);
  EXPECT_TRUE(s.useWordStyles);
  EXPECT_TRUE(s.enhancedDisplay);
  EXPECT_EQ(s.printerFont.name, "Arial");
  EXPECT_EQ(s.printerFont.size, 12);
  EXPECT_FALSE(s.printerFont.bold);
  EXPECT_TRUE(s.printerFont.italic);
  // 2 is accepted where 3 was not, which shows that the 0 above came from the range check and not
  // from the setting being ignored.
  t.settings.Write("Output", "File type", "2");
  EXPECT_EQ(ReadOutputSettings(t.settings).fileType, 2);
}

}  // namespace
}  // namespace qm::test

/*
 * Checks the figures shown as a project's statistics, the help texts that go with them, and the
 * arithmetic of elapsed time. The statistics tests open no project: they fill the tables and
 * status counters of a fresh TestContext by hand and ask for the result. Help texts and values
 * come back as return values, while ShowTableStatistics is judged by the labels it leaves in the
 * test's view. The elapsed time functions work on plain numbers and dates and need no context.
 */
#include "analysis/statistics.h"

#include <gtest/gtest.h>

#include "analysis/elapsed_time.h"
#include "support/test_context.h"

namespace qm {
namespace {

TEST(Statistics, HelpTextsOfValueAndCaptionLabels) {
  test::TestContext t;
  // A figure and its caption must give the same text, whichever spelling the control has, and a
  // control without help gives an empty string. The same name recurs with another version where
  // the wording depends on it.
  struct Case { const char* control; float vbVersion; const char* text; } cases[] = {
      {"AllFiles", 3, "Files: The number of all files in your project, including VBX, OCX, FRX and DLL files."},
      {"lAllFiles", 3, "Files: The number of all files in your project, including VBX, OCX, FRX and DLL files."},
      {"BinaryFilesLabel", 4, "Binary files: The number of VB form and code files saved as binary. Applies to VB 3.0 projects only. In VB 4.0, this should always be 0."},
      {"lSourceFiles", 3, "Source files: The number of Visual Basic form and code files in your project"},
      {"kbSourceSize", 3, "Source size: The total size of your Visual Basic form and code files"},
      {"lSourceSize", 3, "Source size: The total size of your Visual Basic form and code files"},
      {"lblSource", 3, "Source lines: The lines of code in your project."},
      {"Procedures", 3, "Procedures: The number of subs and functions in your project."},
      {"lProcedures", 4, "Procedures: The number of subs and functions in your project, including property subs and functions."},
      {"lVarsAndConsts", 3, "Vars & consts: The number of variables and constants, excluding any procedure-level ones."},
      {"LocalVarsAndConsts", 3, "Local vars & consts: The number of procedure-level variables, constants and parameters"},
      {"lIFDeps", 3, "Var & const references: The number of variable and constant references + assignments."},
      {"iRefs", 3, "Var & const references: The number of variable and constant references + assignments."},
      {"BinaryFiles", 5, "Binary files: The number of VB form and code files saved as binary. Applies to VB 3.0 projects only. In VB 5.0 and 6.0, this should always be 0."},
      {"AllFiles", 5, "Files: The number of all files in your project, including OCX, FRX, CTX, type library, referenced project and DLL files."},
      {"PhaseNr", 3, ""},
      {"ProjectTitle", 4, ""},
  };
  for (const Case& c : cases) {
    // The version is read from the context, not passed in, so it has to be set before each call.
    t.ctx.project.VbVersion = c.vbVersion;
    EXPECT_EQ(StatisticsHelpText(t.ctx, c.control), c.text) << c.control << " VB" << c.vbVersion;
  }
}

TEST(Statistics, ValuesInWindowOrder) {
  test::TestContext t;
  Context& ctx = t.ctx;
  for (int i = 0; i < 3; ++i) ctx.files.Append();
  ctx.status.SourceFilesShown = 2;
  ctx.status.BinaryFilesShown = 1;
  // 2047 is one byte short of 2 * 1024, so rounding would give 2 where 1 is expected.
  ctx.status.TotalSourceBytes = 2047;  // truncated to whole kilobytes
  ctx.status.TotalSourceLines = 77;
  ctx.procs.Resize(3);
  // The tables count from 1, so index 3 is the last of the three rows; leaving it out gives the 2
  // expected for Procedures.
  ctx.procs[3].IsDeclare = true;  // appended after phase 1, not shown
  ctx.idents.Resize(6);
  ctx.idents[4].Kind = kEventIdent;  // an event is no variable
  ctx.locals.Resize(7);
  ctx.identRefs.Resize(9);

  // Comparing whole vectors checks the order as well as the numbers.
  std::vector<std::pair<std::string, long long>> expected = {
      {"AllFiles", 3},      {"SourceFiles", 2},   {"BinaryFiles", 1},
      {"SourceSize", 1},    {"SourceLines", 77},  {"Procedures", 2},
      {"VarsAndConsts", 5}, {"LocalVarsAndConsts", 7}, {"iRefs", 9}};
  EXPECT_EQ(StatisticsValues(ctx), expected);
}

TEST(Statistics, NonLocalCountShownAsFilesAddIdentifiersLeavesOutEvents) {
  test::TestContext t;
  Context& ctx = t.ctx;
  ctx.idents.Resize(3);
  ctx.idents[2].Kind = kEventIdent;
  ShowTableStatistics(ctx);
  EXPECT_EQ(t.view.labels["VarsAndConsts"], "2");
  ctx.idents.Append().Kind = kEventIdent;  // the next file's
  // Five identifiers now, two of them events, which leaves 3.
  ctx.idents.Append();
  ShowTableStatistics(ctx);
  EXPECT_EQ(t.view.labels["VarsAndConsts"], "3");
  // The next project's table starts short again.
  ctx.idents.Clear();
  // The table shrinks from five rows to one, so a count carried over from the calls above would
  // show here.
  ctx.idents.Resize(1);
  ShowTableStatistics(ctx);
  EXPECT_EQ(t.view.labels["VarsAndConsts"], "1");
}

TEST(ElapsedTime, MinutesAndSecondsNotWrappedAtTheHour) {
  struct Case { long long seconds; const char* text; } cases[] = {
      {0, "00:00"}, {59, "00:59"}, {61, "01:01"}, {3725, "62:05"}, {-3, "00:00"}};
  for (const Case& c : cases) EXPECT_EQ(ElapsedTimeText(c.seconds), c.text) << c.seconds;
  // 1996 is a leap year: one hour is left of 28 February and the 29th adds 24, hence 25.
  EXPECT_EQ(SecondsBetween({1996, 2, 28, 23, 0, 0}, {1996, 3, 1, 0, 0, 0}), 25 * 3600);
}

}  // namespace
}  // namespace qm

/*
 * Runs the analysis driver over small file tables and checks which steps ran, in what order, and
 * in which state the run ended. Apart from the elapsed-time test, which calls the UI functions
 * directly, the tests fill a fixture, replace or wrap a hook where they need to watch or disturb a
 * step, call Analyse, and then read the view, the status and the recorded steps. AnalysisState
 * ties them together: it is 0 until phase 1 and the table steps after it are done, 1 during phase
 * 2 and 2 on completion.
 */
#include "analysis/analysis_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <new>
#include <stdexcept>

#include "analysis/elapsed_time.h"
#include "unit/analysis/driver_fixture.h"

namespace qm {
namespace {

using test::DriverFixture;
using Row = std::pair<std::string, int>;

// The FRX file passes through the parse and scan hooks like the other two but is not a source
// file: three files are parsed, yet the count is 2 and the phases run from 0/2 to 2/2.
TEST(AnalysisDriver, RunsBothPhasesInOrderAndEndsReady) {
  DriverFixture f;
  f.AddFile("C:\\P\\MAIN.FRM");
  f.AddFile("C:\\P\\MAIN.FRX");
  f.AddFile("C:\\P\\UTIL.BAS");
  std::vector<int> stateAtScan;
  f.hooks.scanFileReferences = [&](Context& c, int file) {
    stateAtScan.push_back(c.status.AnalysisState);
  };
  // No state has the value -1, so the check below also fails if the hook is never called.
  int stateAtParse = -1;
  // The fixture's own hook is kept and called from the replacement, because it fills f.parsed.
  auto parse = f.hooks.parseSourceFile;
  f.hooks.parseSourceFile = [&](Context& c, int file) {
    parse(c, file);
    stateAtParse = c.status.AnalysisState;
    EXPECT_TRUE(c.status.AnalysisRunning);
  };

  f.Analyse();

  const AnalysisStatus& s = f.ctx().status;
  EXPECT_EQ(stateAtParse, 0);
  EXPECT_EQ(stateAtScan, (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(s.AnalysisState, 2);
  EXPECT_TRUE(s.Processed_OK);
  EXPECT_FALSE(s.AnalysisRunning);
  EXPECT_EQ(f.parsed, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(f.view.phases, (std::vector<std::string>{"0/2", "1/2", "2/2"}));
  EXPECT_EQ(f.view.labels["SourceFiles"], "2");
  EXPECT_EQ(f.ctx().project.SourceFileCount, 2);
  EXPECT_EQ(f.view.events,
            (std::vector<std::string>{"AnalysisStarted", "PhaseOneFinished", "PhaseTwoStarted",
                                      "AnalysisEnded(ok)"}));
  EXPECT_EQ(f.view.gaugeText, "Ready!");
  EXPECT_EQ(f.view.gaugeColor, 0u);
  EXPECT_FALSE(f.view.listOptionsHidden);

  std::vector<std::string> tableSteps;
  // File 0 marks a step for the whole project. "showing procedures" also runs with a file number,
  // and the filter drops those entries.
  for (const auto& [step, file] : f.steps)
    if (file == 0) tableSteps.push_back(step);
  EXPECT_EQ(tableSteps, (std::vector<std::string>{
                            "ProjectIcon", "SourceFileCount", "ProcessDLLProcs", "SetIdentTypes",
                            "SortGlobalIdents", "showing procedures", "SortGlobalProcs",
                            "LoadFrequentKeywords", "ComputeLiveness", "FinishComplexity"}));
}

TEST(AnalysisDriver, StopInPhaseOneLeavesStateZeroAndGridEmpty) {
  DriverFixture f;
  f.AddFile("C:\\P\\A.BAS");
  f.AddFile("C:\\P\\B.BAS");
  f.AddFile("C:\\P\\C.BAS");
  f.AddProc(1, "(declarations)");
  auto parse = f.hooks.parseSourceFile;
  f.hooks.parseSourceFile = [&](Context& c, int file) {
    parse(c, file);
    // The request comes from inside file 2, after its parse was recorded, so file 2 is still in
    // the list and the driver has to notice the stop before file 3.
    if (file == 2) c.status.StopRequested = true;
  };
  f.Analyse();

  EXPECT_EQ(f.parsed, (std::vector<int>{1, 2}));
  EXPECT_TRUE(f.scanned.empty());
  EXPECT_EQ(f.ctx().status.AnalysisState, 0);
  EXPECT_FALSE(f.ctx().status.Processed_OK);
  // The procedure added above would have given a row, so an empty grid shows that the grid step
  // was not reached.
  EXPECT_TRUE(f.view.gridRows.empty());
  EXPECT_EQ(f.view.gaugeText, "User Break");
  EXPECT_TRUE(f.view.listOptionsHidden);
  EXPECT_EQ(f.StepCount("ProcessDLLProcs"), 0);
}

TEST(AnalysisDriver, StopInPhaseTwoLeavesStateOne) {
  DriverFixture f;
  f.AddFile("C:\\P\\A.BAS");
  f.AddFile("C:\\P\\B.BAS");
  f.AddProc(1, "(declarations)");
  f.hooks.scanFileReferences = [&](Context& c, int file) {
    f.scanned.push_back(file);
    // Stopping during the first scan leaves file 2 unscanned. The grid is filled between the
    // phases, so its one row is already there.
    c.status.StopRequested = true;
  };
  f.Analyse();

  EXPECT_EQ(f.scanned, (std::vector<int>{1}));
  EXPECT_EQ(f.ctx().status.AnalysisState, 1);
  EXPECT_EQ(f.view.gridRows.size(), 1u);
  EXPECT_EQ(f.StepCount("ComputeLiveness"), 0);
  EXPECT_EQ(f.view.gaugeText, "User Break");
}

// A project with nothing to parse is neither an error nor a stop: the run still reaches state 2
// and reports "Ready!".
TEST(AnalysisDriver, ProjectWithoutBasicFilesCompletes) {
  DriverFixture f;
  f.AddFile("C:\\P\\MAIN.FRX");
  f.AddFile("C:\\WINDOWS\\SYSTEM\\GRID.OCX");
  f.AddFile("C:\\P\\APP.RES");
  f.Analyse();

  EXPECT_EQ(f.ctx().status.AnalysisState, 2);
  EXPECT_TRUE(f.ctx().status.Processed_OK);
  EXPECT_EQ(f.ctx().ProcCount(), 0);
  EXPECT_EQ(f.ctx().project.SourceFileCount, 0);
  EXPECT_TRUE(f.view.gridRows.empty());
  EXPECT_EQ(f.view.labels["Procedures"], "0");
  EXPECT_EQ(f.view.labels.count("SourceFiles"), 0u);  // never counted up
  EXPECT_EQ(f.ctx().status.Gauge_MAX, 0);               // no source bytes: nothing to draw
  EXPECT_EQ(f.view.gaugeText, "Ready!");
}

// Libraries that Declare statements add during phase 1 are neither parsed nor counted.
TEST(AnalysisDriver, PhaseOneVisitsOnlyTheFilesListedAtItsStart) {
  DriverFixture f;
  f.AddFile("C:\\P\\A.BAS");
  f.AddFile("C:\\P\\B.BAS");
  auto parse = f.hooks.parseSourceFile;
  std::vector<long long> gaugeMax;
  f.hooks.parseSourceFile = [&](Context& c, int file) {
    parse(c, file);
    gaugeMax.push_back(c.status.Gauge_MAX);
    // The table grows from two files to four while phase 1 is walking it. A loop that read the
    // file count again on each pass would go on to parse files 3 and 4.
    int lib = f.AddFile("C:\\WINDOWS\\SYSTEM\\KERNEL" + std::to_string(file) + ".BAS");
    c.files[lib].IsLibrary = true;
  };
  f.Analyse();

  EXPECT_EQ(f.parsed, (std::vector<int>{1, 2}));
  EXPECT_EQ(f.ctx().FileCount(), 4);
  EXPECT_EQ(f.view.labels["SourceFiles"], "2");
  EXPECT_EQ(gaugeMax, (std::vector<long long>{2, 2}));
  EXPECT_EQ(f.ctx().project.SourceFileCount, 2);
  EXPECT_EQ(f.scanned, (std::vector<int>{1, 2, 3, 4}));  // the pass skips what is not Basic
}

TEST(AnalysisDriver, GridListsProceduresOfEachFileSortedByName) {
  // Rows given one by one, and rows the view makes from the files' procedures when shown.
  for (bool onDemand : {false, true}) {
    SCOPED_TRACE(onDemand ? "rows made on demand" : "rows one by one");
    DriverFixture f;
    ProcedureGridRows rows;
    // Without this pointer the view gets its rows one by one in gridRows, and the local rows
    // object stays empty.
    if (onDemand) f.view.rowsOnDemand = &rows;
    int mod = f.AddFile("C:\\P\\MODULE1.BAS");
    f.AddFile("C:\\P\\MAIN.FRX");
    int cls = f.AddFile("C:\\P\\ACCOUNT.CLS");
    int decl = f.AddProc(mod, "(declarations)");
    int zeta = f.AddProc(mod, "Zeta");
    int alpha = f.AddProc(mod, "alpha");
    int beta = f.AddProc(mod, "Beta");
    int clsDecl = f.AddProc(cls, "(declarations)");
    int let = f.AddProc(cls, "Amount", kPropertyLet);
    int get = f.AddProc(cls, "Amount", kPropertyGet);
    f.Analyse();

    // Just one of the two sources holds rows in either mode, so joining them lets a single
    // expectation serve both. Inserting at the front turns the backward reading into display order
    // again.
    std::vector<Row> shown = f.view.gridRows;
    // Read last row first: a file's order must not depend on which row is read first.
    for (int r = rows.RowCount() - 1; r >= 0; --r)
      shown.insert(shown.begin(), {rows.TextAt(f.ctx(), r), rows.ProcedureAt(f.ctx(), r)});
    // The sort ignores case, as "alpha" comes before "Beta"; by character code it would come last.
    // The file name stands on a file's first row alone, and MAIN.FRX, having no procedures, gets
    // no row.
    EXPECT_EQ(shown, (std::vector<Row>{
                         {"MODULE1.BAS\t(declarations)", decl},
                         {"\talpha", alpha},
                         {"\tBeta", beta},
                         {"\tZeta", zeta},
                         {"ACCOUNT.CLS\t(declarations)", clsDecl},
                         {"\tAmount [Property Let]", let},  // equal names keep table order
                         {"\tAmount [Property Get]", get},
                     }));
  }
}

TEST(AnalysisDriver, NoGridIsBuiltWhereNoneIsShown) {
  DriverFixture f;
  // State 2 at the end shows that the later steps do not depend on the grid having been built.
  f.view.showsGrid = false;
  int mod = f.AddFile("C:\\P\\MODULE1.BAS");
  f.AddProc(mod, "Zeta");
  f.AddProc(mod, "alpha");
  f.Analyse();
  EXPECT_TRUE(f.view.gridRows.empty());
  EXPECT_EQ(f.ctx().status.AnalysisState, 2);
}

TEST(AnalysisDriver, IconComesFromTheFirstFormNamedByIconForm) {
  DriverFixture f;
  f.AddFile("C:\\P\\UTIL.BAS");
  f.AddFile("C:\\P\\OTHER.FRM");
  f.AddFile("C:\\P\\MAIN.FRM");
  f.AddFile("C:\\P\\MAIN2.FRM");
  f.ctx().files[1].FormName = "frmMain";  // not a form
  f.ctx().files[2].FormName = "frmOther";
  // Different case and a trailing blank must still match "frmmain". File 4 matches as well, but
  // comes later and must not even be read.
  f.ctx().files[3].FormName = "FRMMAIN ";
  f.ctx().files[4].FormName = "frmMain";
  for (int i = 2; i <= 4; ++i) f.ctx().files[i].IsForm = true;
  f.ctx().project.IconForm = "frmmain";
  std::vector<int> read;
  f.hooks.readFormIcon = [&](Context&, int file) {
    read.push_back(file);
    return std::string("ICON") + std::to_string(file);
  };
  f.Analyse();

  EXPECT_EQ(read, (std::vector<int>{3}));
  EXPECT_EQ(f.view.icon, "ICON3");
}

TEST(AnalysisDriver, FormWithoutIconKeepsTheDefaultIcon) {
  DriverFixture f;
  f.AddFile("C:\\P\\MAIN.FRM");
  f.ctx().files[1].IsForm = true;
  f.ctx().files[1].FormName = "frmMain";
  f.ctx().project.IconForm = "frmMain";
  // A start value that is not empty makes it visible if the empty icon were passed on to the view.
  f.view.icon = "DEFAULT";
  f.hooks.readFormIcon = [](Context&, int) { return std::string(); };
  f.Analyse();
  EXPECT_EQ(f.view.icon, "DEFAULT");
}

// The saved sections hold nothing that is read, so an unchanged file is analysed too.
TEST(AnalysisDriver, SavedAnalysisMarksUnchangedFilesAndAnalysesThemAll) {
  for (bool refs : {false, true}) {
    SCOPED_TRACE(refs ? "references saved" : "no references saved");
    DriverFixture f;
    f.AddFile("C:\\P\\A.BAS");
    f.AddFile("C:\\P\\B.BAS");
    f.ctx().files[2].Unchanged = true;
    SavedAnalysisReader saved("");
    saved.referencesAvailable = refs;
    f.Analyse(&saved);

    // The sync step runs once for each of the two files, and the references step runs once whether
    // or not references were saved.
    EXPECT_EQ(f.StepCount("SyncSavedFile"), 2);
    EXPECT_EQ(f.StepCount("StartSavedReferences"), 1);
    EXPECT_EQ(f.parsed, (std::vector<int>{1, 2}));
    EXPECT_EQ(f.scanned, (std::vector<int>{1, 2}));
    EXPECT_TRUE(f.ctx().files[2].Unchanged);
    EXPECT_EQ(f.ctx().status.AnalysisState, 2);
  }
}

TEST(AnalysisDriver, ThrottlesTheEventPumpOnlyWhileRunning) {
  struct CountingPump final : EventPump {
    int calls = 0;
    void ProcessEvents() override { ++calls; }
  } pump;
  DriverFixture f;
  // The pump is declared before the fixture and so outlives it, which matters because the
  // fixture's context keeps a pointer to it.
  f.ctx().svc.events = &pump;
  f.AddFile("C:\\P\\A.BAS");
  EventPump* during = nullptr;
  f.hooks.parseSourceFile = [&](Context& c, int) {
    during = c.svc.events;
    for (int i = 0; i < 100000; ++i) c.svc.events->ProcessEvents();
  };
  f.Analyse();

  // During the run the context must hold a different pump that passes on few calls: under 1000 of
  // the 100000 made here. Afterwards the original pointer has to be back.
  EXPECT_NE(during, &pump);
  EXPECT_EQ(f.ctx().svc.events, &pump);
  EXPECT_LT(pump.calls, 1000);
}

// Run-time errors in a step: the trap's message, then Retry, Ignore or Abort.
TEST(AnalysisDriver, ErrorTrapsRetryIgnoreOrAbortTheFailingStep) {
  const std::string kTrapB = ". Dumped 4 files named err*.lst in C:\\QUILLMAP. Please send these "
                             "files to the author for debugging.";
  // file is 0 for steps that cover the whole project. state is the AnalysisState at the end: Retry
  // and Ignore reach 2, while Abort leaves the value of the moment, 0 up to the grid step and 1 in
  // phase 2.
  struct Case {
    const char* name;
    const char* step;
    int file;
    MessageAnswer answer;
    bool outOfMemory;
    std::string text;
    int state;
    int stepRuns;  // how often the failing step began
  } cases[] = {
      {"phase 1 retry", "ParseSourceFile", 2, MessageAnswer::Retry, false,
       "An error occurred during analysis phase 1.", 2, 2},
      {"phase 1 ignore", "ParseSourceFile", 2, MessageAnswer::Ignore, false,
       "An error occurred during analysis phase 1.", 2, 1},
      {"phase 1 abort", "ParseSourceFile", 2, MessageAnswer::Abort, false,
       "An error occurred during analysis phase 1.", 0, 1},
      {"icon step is still phase 1", "ProjectIcon", 0, MessageAnswer::Ignore, false,
       "An error occurred during analysis phase 1.", 2, 1},
      {"table step retry", "SetIdentTypes", 0, MessageAnswer::Retry, false,
       "An error occurred in SetIdentTypes" + kTrapB, 2, 2},
      {"table step ignore", "SortGlobalIdents", 0, MessageAnswer::Ignore, false,
       "An error occurred in SortGlobalIdents" + kTrapB, 2, 1},
      {"grid step abort", "showing procedures", 1, MessageAnswer::Abort, false,
       "An error occurred in showing procedures" + kTrapB, 0, 1},
      {"phase 2 is an unknown procedure", "ScanFileReferences", 1, MessageAnswer::Abort, true,
       "An error occurred in unknown procedure" + kTrapB, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DriverFixture f;
    f.AddFile("C:\\P\\A.BAS");
    f.AddFile("C:\\P\\B.BAS");
    f.AddFile("C:\\P\\C.BAS");
    f.AddProc(1, "(declarations)");
    bool failed = false;
    auto record = f.hooks.beforeStep;
    f.hooks.beforeStep = [&](std::string_view step, int file) {
      // Recording comes before the throw, so a failed attempt counts as a run: Retry gives 2,
      // Ignore and Abort give 1.
      record(step, file);
      // The step fails just once. Otherwise Retry would hit the error again and need a second
      // answer, and one is queued.
      if (failed || step != c.step || file != c.file) return;
      failed = true;
      if (c.outOfMemory) throw std::bad_alloc();
      throw std::runtime_error("Subscript out of range");
    };
    f.t.dialogs.QueueAnswer(c.answer);
    f.Analyse();

    // An ASSERT, because the next line reads element 0 and must not run on an empty list.
    ASSERT_EQ(f.t.dialogs.messages().size(), 1u);
    const RecordedMessage& m = f.t.dialogs.messages()[0];
    EXPECT_EQ(m.text, c.text);
    EXPECT_EQ(m.title, c.outOfMemory ? "Out of memory" : "Subscript out of range");
    EXPECT_EQ(m.buttons, MessageButtons::AbortRetryIgnore);
    EXPECT_EQ(f.ctx().status.AnalysisState, c.state);
    EXPECT_EQ(f.ctx().status.Processed_OK, c.state == 2);
    int runs = 0;
    // The comparison is evaluated first and adds 1 for a match or 0 otherwise.
    for (const auto& [step, file] : f.steps) runs += step == c.step && file == c.file;
    EXPECT_EQ(runs, c.stepRuns);
  }
}

TEST(AnalysisDriver, IgnoredParseErrorGoesOnWithTheNextFile) {
  DriverFixture f;
  f.AddFile("C:\\P\\A.BAS");
  f.AddFile("C:\\P\\B.BAS");
  f.AddFile("C:\\P\\C.BAS");
  auto parse = f.hooks.parseSourceFile;
  f.hooks.parseSourceFile = [&](Context& c, int file) {
    // Thrown before the fixture's hook is called, so file 2 is missing from f.parsed although its
    // step began.
    if (file == 2) throw std::runtime_error("Bad file mode");
    parse(c, file);
  };
  f.t.dialogs.QueueAnswer(MessageAnswer::Ignore);
  f.Analyse();
  EXPECT_EQ(f.parsed, (std::vector<int>{1, 3}));
  EXPECT_EQ(f.ctx().status.AnalysisState, 2);
}

TEST(AnalysisDriver, TableStepErrorDumpsTheTables) {
  DriverFixture f;
  f.AddFile("C:\\P\\A.BAS");
  f.AddProc(1, "(declarations)");
  f.AddProc(1, "Main");
  // The 2 is the index of "Main" in the procedure table, where "(declarations)" took 1.
  f.ctx().publicProcs.Append({"Main", 2});
  IdentRecord ident;
  ident.Name = "Counter";
  f.ctx().idents.Append(ident);
  ident.Name = "Total";
  f.ctx().idents.Append(ident);
  f.t.fs.AddFile("C:\\QUILLMAP\\ERRPROC.LST", "old contents\r\n");
  f.hooks.beforeStep = [](std::string_view step, int) {
    // The hook throws whenever this step begins, so the single queued Ignore is enough only
    // because the driver moves on without repeating the step.
    if (step == "SortGlobalProcs") throw std::runtime_error("Overflow");
  };
  f.t.dialogs.QueueAnswer(MessageAnswer::Ignore);
  f.Analyse();

  EXPECT_EQ(f.t.fs.Written("C:\\QUILLMAP\\ERRPROC.LST"), "(declarations)\r\nMain\r\n");
  EXPECT_EQ(f.t.fs.Written("C:\\QUILLMAP\\ERRGPROC.LST"), "Main\r\n");
  EXPECT_EQ(f.t.fs.Written("C:\\QUILLMAP\\ERRIDENT.LST"), "Counter\r\nTotal\r\n");
  // One line per procedure: its kind text, a blank and its name.
  std::string decl = f.t.fs.Written("C:\\QUILLMAP\\ERRPDECL.LST");
  // The kind texts themselves are not fixed here. Two line ends prove one line per procedure, and
  // the blank at the start of the searched texts is the separator after the kind.
  EXPECT_EQ(std::count(decl.begin(), decl.end(), '\n'), 2);
  EXPECT_NE(decl.find(" (declarations)\r\n"), std::string::npos);
  EXPECT_NE(decl.find(" Main\r\n"), std::string::npos);
  EXPECT_EQ(f.ctx().status.AnalysisState, 2);
}

TEST(AnalysisDriver, ElapsedTimeTicksOnlyWhileRunning) {
  DriverFixture f;
  StartAnalysisUI(f.ctx());
  // Set after StartAnalysisUI so that the test's own start time counts. From 23:59:30 to 00:01:05
  // is 30 + 65 = 95 seconds, shown as 01:35 although the day and the year change in between.
  f.ctx().status.StartTime = {1996, 12, 31, 23, 59, 30};
  ShowElapsedTime(f.ctx(), {1997, 1, 1, 0, 1, 5});
  EXPECT_EQ(f.view.labels["TimeLabel"], "01:35");
  EndAnalysisUI(f.ctx());
  // A running clock would now show 09:30; the unchanged label proves that the call does nothing
  // once the analysis has ended.
  ShowElapsedTime(f.ctx(), {1997, 1, 1, 0, 9, 0});
  EXPECT_EQ(f.view.labels["TimeLabel"], "01:35");
}

}  // namespace
}  // namespace qm

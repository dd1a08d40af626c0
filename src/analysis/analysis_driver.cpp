#include "analysis/analysis_driver.h"

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "analysis/elapsed_time.h"
#include "analysis/error_traps.h"
#include "analysis/file_parses_ahead.h"
#include "analysis/ordered_file_work.h"
#include "analysis/procedure_grid.h"
#include "analysis/statistics.h"
#include "analysis/throttled_event_pump.h"
#include "model/file_work_control.h"
#include "model/gauge.h"
#include "parser/frx_icon.h"
#include "parser/parsed_file.h"
#include "parser/source_file_parser.h"
#include "parser/source_prefetch.h"
#include "platform/ansi_text.h"
#include "platform/event_pump.h"
#include "project/file_table.h"
#include "symbols/identifier_tables.h"
#include "xref/complexity.h"
#include "xref/declare_branches.h"
#include "xref/interface_calls.h"
#include "xref/liveness.h"
#include "xref/name_indexes.h"
#include "xref/reference_pass.h"

namespace qm {

namespace {

// Thrown when the user answers Abort: the analysis ends as if stopped.
struct AnalysisAborted {};

// Between the steps of an analysis: a click on Stop seen in the step just run ends the
// analysis now, not after the next one.
void StopIfRequested(const AnalysisStatus& status) {
  if (status.StopRequested) throw AnalysisAborted{};
}

// Sets the flag that a file loop's workers read when the loop is left, however: a
// stopped analysis does not wait for their files to be done.
struct AbandonedOnExit {
  std::atomic<bool>& flag;
  ~AbandonedOnExit() { flag.store(true); }
};

// Runs the steps of one analysis under the armed error trap.
class StepRunner {
 public:
  StepRunner(Context& ctx, const AnalysisHooks* hooks) : ctx_(ctx), hooks_(hooks) {}

  void Arm(ErrorTrap trap) { trap_ = trap; }

  // Runs body; after a run-time error the user retries it, skips it or aborts.
  template <typename Body>
  void Run(std::string_view step, int fileIndex, Body&& body) {
    for (;;) {
      std::string error;
      try {
        if (hooks_ && hooks_->beforeStep) hooks_->beforeStep(step, fileIndex);
        body();
        return;
      } catch (...) {
        error = CurrentErrorText();
      }
      switch (ReportAnalysisError(ctx_, trap_, error)) {
        case TrapChoice::Retry: continue;
        case TrapChoice::Ignore: return;
        case TrapChoice::Abort: throw AnalysisAborted{};
      }
    }
  }

  // A table step: StepName names it in the trap's message.
  template <typename Body>
  void RunNamed(const char* stepName, Body&& body) {
    ctx_.status.StepName = stepName;
    Run(stepName, 0, std::forward<Body>(body));
  }

  // Whether a test parses the files in place of ParseSourceFile.
  bool ReplacesParse() const { return hooks_ && hooks_->parseSourceFile; }

  void ParseFile(int fileIndex) {
    if (hooks_ && hooks_->parseSourceFile)
      hooks_->parseSourceFile(ctx_, fileIndex);
    else
      ParseSourceFile(ctx_, fileIndex);
  }

  // Whether a test scans the files itself, in the loop, in place of the reference pass.
  bool ScansFilesItself() const { return hooks_ && hooks_->scanFileReferences; }

  void ScanFile(int fileIndex, OrderedFileWork<FileReferences>& scans) {
    if (ScansFilesItself())
      hooks_->scanFileReferences(ctx_, fileIndex);
    else
      RecordFileReferences(ctx_, fileIndex, scans.Take(fileIndex));
  }

  std::string FormIcon(int fileIndex) {
    if (hooks_ && hooks_->readFormIcon) return hooks_->readFormIcon(ctx_, fileIndex);
    return ReadFormIcon(ctx_, fileIndex);
  }

 private:
  Context& ctx_;
  const AnalysisHooks* hooks_;
  ErrorTrap trap_ = ErrorTrap::FileLoop;
};

void ShowLabel(Context& ctx, std::string_view control, const std::string& text) {
  if (ctx.svc.view) ctx.svc.view->SetLabel(control, text);
}

// SourceFiles and BinaryFiles count up as the files are parsed.
void CountParsedFile(Context& ctx, int fileIndex) {
  const FileRecord& file = ctx.files[fileIndex];
  if (file.IsBasic) ShowLabel(ctx, "SourceFiles", std::to_string(++ctx.status.SourceFilesShown));
  if (file.IsBinary) ShowLabel(ctx, "BinaryFiles", std::to_string(++ctx.status.BinaryFilesShown));
}

void ShowProjectIcon(Context& ctx, StepRunner& steps) {
  const std::string& iconForm = ctx.project.IconForm;
  if (iconForm.empty()) return;
  for (int f = 1; f <= ctx.FileCount(); ++f) {
    const FileRecord& file = ctx.files[f];
    if (!file.IsForm || !ctx.run.codePage.NamesEqual(TrimBlanks(file.FormName), iconForm)) continue;
    // A form without a readable icon leaves the program's default icon in place.
    std::string icon = steps.FormIcon(f);
    if (!icon.empty() && ctx.svc.view) ctx.svc.view->SetProjectIcon(icon);
    return;
  }
}

void CountSourceFiles(Context& ctx) {
  int basic = 0;
  for (int f = 1; f <= ctx.FileCount(); ++f)
    if (ctx.files[f].IsBasic) ++basic;
  ctx.project.SourceFileCount += basic;
}

void FillProcedureGrid(Context& ctx, StepRunner& steps) {
  if (!ctx.svc.view || !ctx.svc.view->ShowsProcedureGrid()) return;
  std::vector<std::vector<int>> byFile;
  steps.Run("showing procedures", 0, [&] { byFile = ProceduresByFile(ctx); });
  for (int f = 1; f < static_cast<int>(byFile.size()); ++f) {
    PumpEvents(ctx);
    steps.Run("showing procedures", f, [&] {
      std::vector<int>& procs = byFile[static_cast<size_t>(f)];
      if (!procs.empty() && !ctx.svc.view->TakeGridFile(f, procs)) AddFileGridRows(ctx, f, procs);
    });
    PumpEvents(ctx);
    StopIfRequested(ctx.status);
  }
}

std::vector<SourcePrefetch::File> BasicFilesOf(const Context& ctx, int fileCount) {
  std::vector<SourcePrefetch::File> files;
  for (int i = 1; i <= fileCount; ++i)
    if (IsBasicFileName(ctx.files[i].Name, ctx.run.codePage)) files.push_back({i, ctx.files[i].Name});
  return files;
}

// Lends the reader to the parser for the loop, however the loop ends.
class PrefetchInUse {
 public:
  PrefetchInUse(Context& ctx, SourcePrefetch* prefetch) : ctx_(ctx) {
    ctx_.analysisCache.prefetch = prefetch;
  }
  ~PrefetchInUse() { ctx_.analysisCache.prefetch = nullptr; }
  PrefetchInUse(const PrefetchInUse&) = delete;
  PrefetchInUse& operator=(const PrefetchInUse&) = delete;

 private:
  Context& ctx_;
};

void RunPhaseOne(Context& ctx, SavedAnalysisReader* saved, StepRunner& steps) {
  AnalysisStatus& status = ctx.status;
  steps.Arm(ErrorTrap::FileLoop);
  if (ctx.svc.dialogs) ctx.svc.dialogs->SetBusy(false);  // the gauge shows the progress
  ShowLabel(ctx, "PhaseNr", "1/2");

  // Declare statements append their libraries to the file table while the loop runs;
  // those are not source files and are not parsed, so the bound is taken once.
  const int fileCount = ctx.FileCount();
  // Files are parsed on worker threads when there are several; a saved analysis marks
  // the files as the loop goes, so they are parsed in the loop then, as a test's parse is.
  std::optional<FileParsesAhead> ahead;
  std::optional<SourcePrefetch> prefetch;
  ctx.sourceReaders.Clear();
  if (ctx.run.threads > 1 && !saved && !steps.ReplacesParse()) {
    ahead.emplace(ctx, fileCount, ctx.run.threads);
    ahead->KeepReaders(ctx.sourceReaders);
  } else if (ctx.svc.fs)
    prefetch.emplace(*ctx.svc.fs, BasicFilesOf(ctx, fileCount));
  PrefetchInUse inUse(ctx, prefetch ? &*prefetch : nullptr);
  status.Gauge_MAX = fileCount;
  status.GAUGE_VALUE = 0;
  for (int i = 1; i <= fileCount; ++i) {
    if (saved) steps.Run("SyncSavedFile", i, [&] { SyncSavedFile(ctx, *saved, i); });
    steps.Run("Gauge_ADD", i, [&] { GaugeAdd(ctx, 1); });
    // A saved analysis only marks the files whose date is unchanged: nothing of its
    // sections is read in their place, so every file is analysed.
    steps.Run("ParseSourceFile", i, [&] {
      if (ahead)
        ahead->Enter(ctx, i);
      else
        steps.ParseFile(i);
    });
    steps.Run("ShowStatistics", i, [&] {
      CountParsedFile(ctx, i);
      ShowTableStatistics(ctx);
    });
    // Done while the next files' parses are under way rather than in the steps after
    // the loop (SetIdentTypes, phase 2's index build), which have the analysis wait.
    steps.Run("InternNames", i, [&] {
      InternEnteredTypes(ctx);
      if (!ctx.run.phaseOneOnly) InternEnteredNames(ctx);
    });
    StopIfRequested(status);
  }
  steps.Run("ProjectIcon", 0, [&] { ShowProjectIcon(ctx, steps); });
  steps.Run("SourceFileCount", 0, [&] { CountSourceFiles(ctx); });

  steps.Arm(ErrorTrap::TableSteps);
  steps.RunNamed("ProcessDLLProcs", [&] { ProcessDLLProcs(ctx); });
  StopIfRequested(status);
  steps.RunNamed("SetIdentTypes", [&] { SetIdentTypes(ctx); });
  StopIfRequested(status);
  steps.RunNamed("SortGlobalIdents", [&] { SortGlobalIdents(ctx); });
  StopIfRequested(status);
  status.StepName = "showing procedures";
  FillProcedureGrid(ctx, steps);
  steps.RunNamed("SortGlobalProcs", [&] { SortGlobalProcs(ctx); });
  StopIfRequested(status);

  status.StepName = "unknown procedure";
  if (ctx.svc.view) ctx.svc.view->PhaseOneFinished();
  status.AnalysisState = kPhase1Finished;
}

void RunPhaseTwo(Context& ctx, SavedAnalysisReader* saved, StepRunner& steps) {
  AnalysisStatus& status = ctx.status;
  ShowLabel(ctx, "PhaseNr", "2/2");
  status.GAUGE_VALUE = 0;
  status.Gauge_MAX = status.TotalSourceBytes;
  GaugeClear(ctx);
  if (ctx.svc.view) ctx.svc.view->PhaseTwoStarted();

  if (saved) steps.Run("StartSavedReferences", 0, [&] { StartSavedReferences(*saved); });
  steps.Run("LoadFrequentKeywords", 0, [&] { LoadFrequentKeywords(ctx); });
  StartReferencePass(ctx);
  StopIfRequested(status);

  const int fileCount = ctx.FileCount();
  // The files are scanned ahead, on worker threads when there are several, and what each
  // holds is recorded here in file order, so every table, count, limit and message comes
  // out as a file-by-file pass makes it. The scans only read the finished tables.
  // On one thread a file's scan keeps the window answering as phase 1's parse does; on
  // workers it ends early once a Stop abandons it.
  const Context& tables = ctx;
  const int scanThreads = steps.ScansFilesItself() ? 1 : ctx.run.threads;
  const FileWorkControl onThisThread{ctx.svc.events, &ctx.status.StopRequested};
  std::atomic<bool> abandoned{false};
  const FileWorkControl onWorkers{nullptr, nullptr, &abandoned};
  OrderedFileWork<FileReferences> scans(fileCount, scanThreads, [&](int i) {
    return FindFileReferences(tables, i, scanThreads <= 1 ? onThisThread : onWorkers);
  });
  AbandonedOnExit abandonScans{abandoned};  // before the workers are joined
  if (HandlesEvents(ctx.svc.events)) {
    scans.WhileWaiting([&ctx] { PumpEvents(ctx); });
    scans.PrepareHereWhen([&tables](int i) { return tables.files[i].QuickToPrepare(); });
  }
  for (int i = 1; i <= fileCount; ++i) {
    steps.Run("ScanFileReferences", i, [&] { steps.ScanFile(i, scans); });
    steps.Run("ShowReferences", i, [&] { ShowReferenceCount(ctx); });
    StopIfRequested(status);
  }
  steps.Run("ComputeLiveness", 0, [&] {
    // Calls through an interface are known only once every file has been scanned.
    EnterInterfaceCalls(ctx);
    EnterCallsOfDeclareBranches(ctx);
    ComputeLiveness(ctx);
  });
  StopIfRequested(status);
  steps.Run("FinishComplexity", 0, [&] { FinishComplexity(ctx); });

  status.AnalysisState = kAnalysisComplete;
  status.Processed_OK = true;
}

}  // namespace

void StartAnalysisUI(Context& ctx) {
  AnalysisStatus& status = ctx.status;
  status.AnalysisState = kPhase1NotFinished;
  status.StartTime = LocalNow();
  status.Processed_OK = false;
  status.AnalysisRunning = true;
  status.StopRequested = false;
  if (MainView* view = ctx.svc.view) {
    view->SetGaugeColor(kGaugeOrange);
    view->SetLabel("PhaseNr", "0/2");
    view->HideAnalysisListOptions();
    view->AnalysisStarted();
  }
}

void RunAnalysis(Context& ctx, SavedAnalysisReader* saved, const AnalysisHooks* hooks) {
  // The parser and the reference pass offer to pump after every line and word.
  ScopedThrottledPump throttle(ctx.svc.events);
  std::optional<FileSystemOperation> operation;
  if (ctx.svc.fs) operation.emplace(*ctx.svc.fs);
  StepRunner steps(ctx, hooks);
  ctx.analysisCache.Clear();
  struct ClearCache {
    AnalysisCache& cache;
    ~ClearCache() { cache.Clear(); }
  } clearAtEnd{ctx.analysisCache};
  try {
    StopIfRequested(ctx.status);  // clicked while the project file was read
    RunPhaseOne(ctx, saved, steps);
    if (!ctx.run.phaseOneOnly) RunPhaseTwo(ctx, saved, steps);
  } catch (const AnalysisAborted&) {
    // Stopped or aborted: the state stays at the last value reached.
  }
}

void EndAnalysisUI(Context& ctx) {
  AnalysisStatus& status = ctx.status;
  status.AnalysisRunning = false;
  MainView* view = ctx.svc.view;
  if (!view) return;
  view->AnalysisEnded(status.Processed_OK);
  if (status.Processed_OK) view->RestoreAnalysisListOptions();
  GaugeClear(ctx);
  view->SetGaugeColor(kGaugeBlack);
  view->SetGaugeText(status.Processed_OK ? "Ready!" : "User Break");
}

}  // namespace qm

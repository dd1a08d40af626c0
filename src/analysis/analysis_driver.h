// The analysis driver: both phases over the files in file-table order, with progress,
// statistics, the stop request and the error traps.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "model/context.h"
#include "project/saved_analysis.h"

namespace qm {

// Test hooks: a test can make a step fail or replace the per-file work.
struct AnalysisHooks {
  // Called just before each step runs, with the step's name ("SyncSavedFile",
  // "Gauge_ADD", "ParseSourceFile", "ShowStatistics", "ProjectIcon", "SourceFileCount",
  // "ProcessDLLProcs", "SetIdentTypes", "SortGlobalIdents", "showing procedures",
  // "SortGlobalProcs", "StartSavedReferences", "LoadFrequentKeywords",
  // "ScanFileReferences", "ShowReferences", "ComputeLiveness", "FinishComplexity") and
  // the file it works on (0 for none). Throwing from it is a run-time error of the step,
  // and a retried step calls it again.
  std::function<void(std::string_view step, int fileIndex)> beforeStep;
  // Used in place of ParseSourceFile, ScanFileReferences and ReadFormIcon when set.
  std::function<void(Context&, int fileIndex)> parseSourceFile;
  std::function<void(Context&, int fileIndex)> scanFileReferences;
  std::function<std::string(Context&, int formFileIndex)> readFormIcon;
};

// Puts the main window into the analysing state (before the project file is read).
void StartAnalysisUI(Context& ctx);
// Phases 1 and 2; saved is the open saved analysis, or null to analyse from scratch.
void RunAnalysis(Context& ctx, SavedAnalysisReader* saved, const AnalysisHooks* hooks = nullptr);
// Takes the main window out of the analysing state.
void EndAnalysisUI(Context& ctx);

}  // namespace qm

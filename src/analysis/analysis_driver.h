// The analysis driver: both phases over the files in file-table order, with progress,
// statistics, the stop request and the error traps.
#pragma once

#include "project/context.h"
#include "project/saved_analysis.h"

namespace qm {

// Puts the main window into the analysing state (before the project file is read).
void StartAnalysisUI(Context& ctx);
// Phases 1 and 2; saved is the open saved analysis, or null to analyse from scratch.
void RunAnalysis(Context& ctx, SavedAnalysisReader* saved);
// Takes the main window out of the analysing state.
void EndAnalysisUI(Context& ctx);

}  // namespace qm

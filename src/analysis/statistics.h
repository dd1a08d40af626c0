// The running statistics of the main window: their values, their labels and the help
// text behind each label.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/context.h"

namespace qm {

// The statistics in the order the main window shows them, as (value label, value):
// AllFiles, SourceFiles, BinaryFiles, SourceSize (kB), SourceLines, Procedures,
// VarsAndConsts, LocalVarsAndConsts, iRefs. Procedures counts the procedures of the
// source files, as the window shows them; declared DLL procedures are not included.
std::vector<std::pair<std::string, long long>> StatisticsValues(const Context& ctx);

// The help text of a statistics value label or of its caption label (lAllFiles,
// BinaryFilesLabel, lSourceFiles, lSourceSize, kbSourceSize, lblSource, lProcedures,
// lVarsAndConsts, lLocalVarsAndConsts, lIFDeps); empty for any other control.
std::string StatisticsHelpText(const Context& ctx, std::string_view control);

// Shows SourceLines, SourceSize, Procedures, VarsAndConsts and LocalVarsAndConsts.
void ShowTableStatistics(Context& ctx);
// Shows the identifier reference count in iRefs.
void ShowReferenceCount(Context& ctx);

}  // namespace qm

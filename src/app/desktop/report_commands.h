// The main window's Report menu (and the Alt-click shortcuts of its lists) connected to
// the reports, written through the desktop's report writer.
#pragma once

#include <functional>
#include <memory>

namespace qm {

struct Context;
struct DesktopOutput;
class ListDialogs;
class MainWindow;

struct ReportCommandServices {
  // The refusal when no file or procedure is selected; the system beep by default.
  std::function<void()> beep;
};

// Sets the hooks of the Report menu's commands (ProjectSummary to ProcTreeReportProcedure),
// FileDetailsReport, and the window's HideAnalysisListOptions /
// RestoreAnalysisListOptions, which reach the list dialogs.
// Returns those dialogs (the hooks share them).
std::shared_ptr<ListDialogs> ConnectReportCommands(MainWindow& window, Context& ctx, DesktopOutput& output,
                                                   ReportCommandServices services = {});

}  // namespace qm

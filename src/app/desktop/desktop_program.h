// The desktop program wired together over one context: the main window, the report
// output, the views and the report commands. The desktop main and the window tests both
// build the program through it, so that a test runs every command through the same
// hooks a user's click does.
#pragma once

#include <memory>

#include "app/desktop/lists/list_dialogs.h"
#include "app/desktop/main_window.h"
#include "app/desktop/output/desktop_output.h"
#include "app/desktop/report_commands.h"
#include "app/desktop/view_commands.h"

namespace qm {

class DesktopProgram {
 public:
  // ctx.svc.fs, settings, dialogs and events must be set; they follow ctx.run.codePage
  // from now on. The main window becomes ctx.svc.view, and the report output puts its
  // printer, clipboard, shell and DDE client into ctx.svc.
  explicit DesktopProgram(Context& ctx, ReportCommandServices services = {});
  ~DesktopProgram();
  DesktopProgram(const DesktopProgram&) = delete;
  DesktopProgram& operator=(const DesktopProgram&) = delete;

  MainWindow& window() { return *window_; }
  DesktopOutput& output() { return *output_; }
  ViewCommands& views() { return *views_; }
  ListDialogs& lists() { return *lists_; }

 private:
  Context& ctx_;
  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<DesktopOutput> output_;
  std::unique_ptr<ViewCommands> views_;
  std::shared_ptr<ListDialogs> lists_;
};

}  // namespace qm

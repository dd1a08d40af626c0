// Connects the views (detail windows, hypertext, call trees, tools) to the main
// window's commands. The windows themselves live in src/views/ and src/app/desktop/.
#pragma once

#include <memory>

#include "app/desktop/main_window.h"
#include "app/desktop/output/desktop_output.h"
#include "model/context.h"

namespace qm {

class DetailWindows;

// Owns the view hubs for the life of the main window.
class ViewCommands {
 public:
  ViewCommands(Context& ctx, MainWindow& window, DesktopOutput& output);
  ~ViewCommands();
  ViewCommands(const ViewCommands&) = delete;
  ViewCommands& operator=(const ViewCommands&) = delete;

  DetailWindows& details() { return *details_; }

 private:
  Context& ctx_;
  MainWindow& window_;
  DesktopOutput& output_;
  std::unique_ptr<DetailWindows> details_;
};

}  // namespace qm

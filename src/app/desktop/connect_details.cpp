/*
 * Hangs the detail windows on the main window by storing small callbacks in it. Selections are
 * asked for when a command runs, not when it is connected.
 */
#include "app/desktop/connect_details.h"

#include "app/desktop/main_window.h"
#include "views/details/detail_windows.h"

namespace qm {

// The callbacks keep plain pointers, so both objects must still exist whenever one runs.
void ConnectDetailWindows(MainWindow& window, DetailWindows& details) {
  MainWindow* w = &window;
  DetailWindows* d = &details;
  window.SetCommand("mViewProcedure", [w, d] { d->ShowProcedureDetails(w->SelectedProcedure()); });
  window.SetCommand("FileDetailsWindow", [w, d] { d->ShowFileDetails(w->SelectedFile()); });
  window.SetCommand("mViewIdents", [d] { d->ShowIdentWindow(); });
  window.SetCommand("mViewComplexity", [d] { d->ShowComplexList(); });
  window.SetCommand("mViewLoops", [d] { d->ShowLoopList(); });
  window.SetProcedureFinder([d] { return d->FindProcedure(); });
  // The hooks are copied, completed and set back, which keeps the others as they were.
  if (!details.Hooks().grayWindows) {
    DetailHooks hooks = details.Hooks();
    hooks.grayWindows = [w] { return w->GrayWindows(); };
    details.SetHooks(std::move(hooks));
  }
}

}  // namespace qm

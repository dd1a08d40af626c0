/*
 * Makes a dialog on first request and hands out the same one afterwards, so hiding or restoring
 * options also creates the two dialogs concerned.
 */
#include "app/desktop/lists/list_dialogs.h"

#include "app/desktop/main_window.h"

namespace qm {

template <typename Dialog>
Dialog& ListDialogs::Made(QPointer<Dialog>& dialog) {
  // A QPointer turns null when its dialog is destroyed; the next request then makes a new one.
  if (!dialog) {
    dialog = new Dialog(&window_);
    window_.Windows().Add(dialog, /*keepOnReset=*/true);
  }
  return *dialog;
}

AskListFiles& ListDialogs::Files() { return Made(files_); }
ListPrcs& ListDialogs::Procedures() { return Made(procedures_); }
ListIdents& ListDialogs::Idents() { return Made(idents_); }

void ListDialogs::HideAnalysisOptions() {
  Files().HideAnalysisOptions();
  Procedures().HideAnalysisOptions();
}

void ListDialogs::RestoreAnalysisOptions() {
  Files().RestoreAnalysisOptions();
  Procedures().RestoreAnalysisOptions();
}

}  // namespace qm

// The three list-option dialogs of a program run: made over the main window when first
// needed and kept across projects, so that their choices survive a new project.
#pragma once

#include <QPointer>

#include "app/desktop/lists/ask_list_files.h"
#include "app/desktop/lists/list_idents.h"
#include "app/desktop/lists/list_prcs.h"

namespace qm {

class MainWindow;

class ListDialogs {
 public:
  explicit ListDialogs(MainWindow& window) : window_(window) {}

  // Each dialog, made and registered in the window list (kept on reset) when missing.
  AskListFiles& Files();
  ListPrcs& Procedures();
  ListIdents& Idents();

  // The options that need a finished analysis, in both dialogs that have some.
  void HideAnalysisOptions();
  void RestoreAnalysisOptions();

 private:
  template <typename Dialog>
  Dialog& Made(QPointer<Dialog>& dialog);

  MainWindow& window_;
  QPointer<AskListFiles> files_;
  QPointer<ListPrcs> procedures_;
  QPointer<ListIdents> idents_;
};

}  // namespace qm

// The main window's two lists: FileList and Grid kept in step, and what a double
// click, Enter, Ctrl+H and a click with Ctrl or Alt do in them.
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>

#include "app/desktop/file_information.h"
#include "app/desktop/main_window.h"
#include "app/desktop/procedure_grid_model.h"
#include "app/desktop/row_list_model.h"
#include "project/file_table.h"

namespace qm {

namespace {

// The table index of the current row when it is also selected, else 0.
int SelectedIndex(const QListView* list) {
  const QModelIndex current = list->currentIndex();
  if (!current.isValid() || !list->selectionModel()->isSelected(current)) return 0;
  // A row without data under this role converts to 0, the same answer as no selection, so callers
  // need only one test.
  return current.data(Qt::UserRole).toInt();
}

}  // namespace

int MainWindow::SelectedFile() const { return SelectedIndex(fileList_); }
int MainWindow::SelectedProcedure() const { return SelectedIndex(grid_); }

void MainWindow::SetCurrentRow(QListView* list, int row) {
  // A row outside the model, such as -1, gives an invalid index, and the list keeps its current
  // row.
  const QModelIndex at = list->model()->index(row, 0);
  if (!at.isValid()) return;
  // The list's change signals go out during this call, so a caller that must keep the other list
  // still sets syncingLists_ beforehand.
  list->setCurrentIndex(at);
  list->scrollTo(at);
}

void MainWindow::SelectProcedure(int procIndex) {
  const int row = gridRows_->RowOf(procIndex);
  if (row < 0) return;
  // syncingLists_ is left clear here, so GridRowChanged can act on the new row and bring FileList
  // to the procedure's file.
  SetCurrentRow(grid_, row);
  grid_->setFocus();
}

void MainWindow::FileRowChanged() {
  // The first test stops the echo of a move made by GridRowChanged. The second leaves Grid alone
  // until phase 1 of the analysis has finished.
  if (syncingLists_ || ctx_.status.AnalysisState < kPhase1Finished) return;
  MoveGridToFile(SelectedFile());
}

void MainWindow::MoveGridToFile(int fileIndex) {
  // File indexes start at 1, so the 0 that SelectedFile gives for no selection ends here, before
  // it can index ctx_.files.
  if (fileIndex < 1 || fileIndex > ctx_.FileCount()) return;
  int current = SelectedProcedure();
  // A procedure of this file that is already selected is kept. If procedure 12 belongs to file 3,
  // choosing file 3 leaves Grid on 12 instead of jumping to the file's declarations.
  if (current >= 1 && current <= ctx_.ProcCount() && ctx_.procs[current].FileIndex == fileIndex)
    return;
  const FileRecord& file = ctx_.files[fileIndex];
  int row = -1;
  // A Basic file that is not binary leads to the row of its DeclProc, a library to the first of
  // its rows. For other files row stays -1 and Grid does not move.
  if (file.IsBasic && !file.IsBinary) {
    row = gridRows_->RowOf(file.DeclProc);
  } else if (file.IsLibrary) {
    row = gridRows_->FirstRowOf(fileIndex);
  }
  if (row < 0) return;
  // GridRowChanged returns at once while this is set, so the two lists cannot drive each other in
  // turn.
  syncingLists_ = true;
  SetCurrentRow(grid_, row);
  syncingLists_ = false;
}

void MainWindow::GridRowChanged() {
  if (syncingLists_) return;
  int proc = SelectedProcedure();
  if (proc < 1 || proc > ctx_.ProcCount()) return;
  const int row = fileRows_->RowOf(ctx_.procs[proc].FileIndex);
  // Going from one procedure to another of the same file ends here, since FileList is already on
  // the right row. A file without a row in the list ends here too.
  if (row < 0 || row == fileList_->currentIndex().row()) return;
  syncingLists_ = true;
  SetCurrentRow(fileList_, row);
  syncingLists_ = false;
}

void MainWindow::ShowFileInformation(InfoMode mode) {
  // Only Choose looks at the double-click option; Window and Report come from menu items that have
  // settled the question.
  bool asReport = mode == InfoMode::Report || (mode == InfoMode::Choose && ReportOnDoubleClick());
  FileInfoChoice choice = ChooseFileInformation(ctx_, SelectedFile(), asReport);
  switch (choice.action) {
    case FileInfoAction::None: break;
    case FileInfoAction::DetailsWindow: RunCommand(Command::FileDetailsWindow); break;
    case FileInfoAction::DetailsReport: RunCommand(Command::FileDetailsReport); break;
    case FileInfoAction::Pictures: RunCommand(Command::FrxPictures); break;
    case FileInfoAction::Message: Inform(choice.message); break;
  }
}

void MainWindow::ShowProcedureDetails(InfoMode mode) {
  bool asReport = mode == InfoMode::Report || (mode == InfoMode::Choose && ReportOnDoubleClick());
  RunCommand(asReport ? Command::ProcedureReport : Command::ProcedureDetails);
}

void MainWindow::FindProcedureCommand() {
  if (!findProcedure_) return;
  // Both 0, the finder's answer for none, and an index past the last procedure leave the selection
  // as it was.
  int proc = findProcedure_();
  if (proc < 1 || proc > ctx_.ProcCount()) return;
  SelectProcedure(proc);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // Qt delivers key presses to the list itself but mouse presses to its viewport, so both objects
  // are matched here and each event type is accepted from just one of them.
  QListView* list = watched == fileList_ || watched == fileList_->viewport() ? fileList_
                    : watched == grid_ || watched == grid_->viewport()       ? grid_
                                                                             : nullptr;
  if (list && event->type() == QEvent::KeyPress && watched == list)
    return ListKeyPressed(list, static_cast<QKeyEvent*>(event));
  if (list && event->type() == QEvent::MouseButtonPress && watched == list->viewport())
    return ListMousePressed(list, static_cast<QMouseEvent*>(event));
  return QMainWindow::eventFilter(watched, event);
}

bool MainWindow::ListKeyPressed(QListView* list, QKeyEvent* key) {
  const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
  if (enter && key->modifiers() == Qt::NoModifier) {
    if (list == fileList_) {
      // Returning false passes the key on to the list. Only FileList has this test; in Grid, Enter
      // runs the command whether or not a row is selected.
      if (SelectedFile() == 0) return false;
      ShowFileInformation(InfoMode::Choose);
    } else {
      ShowProcedureDetails(InfoMode::Choose);
    }
    return true;
  }
  if (list == fileList_ && key->key() == Qt::Key_H && key->modifiers() == Qt::ControlModifier) {
    int file = SelectedFile();
    // The range tests have to come first, because the name test reads ctx_.files[file].
    if (file < 1 || file > ctx_.FileCount() || !IsBasicFileName(ctx_.files[file].Name, ctx_.run.codePage)) return false;
    if (SelectedProcedure() == 0) {
      // With no procedure selected, the row of the file's DeclProc is made current before the
      // command runs. A selection already in Grid is kept.
      if (const int row = gridRows_->RowOf(ctx_.files[file].DeclProc); row >= 0) {
        syncingLists_ = true;
        grid_->setCurrentIndex(gridRows_->index(row, 0));
        syncingLists_ = false;
      }
    }
    RunCommand(Command::Hypertext);
    return true;
  }
  return false;
}

// A click with Ctrl opens the hypertext view, with Alt the call tree report of the
// file or procedure clicked. The row is selected first, as a plain click would, and
// the list's own handling (Ctrl would toggle the selection off) is skipped.
bool MainWindow::ListMousePressed(QListView* list, QMouseEvent* mouse) {
  const Qt::KeyboardModifiers mods = mouse->modifiers();
  // The left button and at least one of the two modifiers are needed; other clicks go on to the
  // list.
  if (mouse->button() != Qt::LeftButton || !(mods & (Qt::ControlModifier | Qt::AltModifier)))
    return false;
  // A click below the last row hits no index, so the current row stays and the command runs with
  // it.
  if (const QModelIndex at = list->indexAt(mouse->position().toPoint()); at.isValid())
    list->setCurrentIndex(at);
  list->setFocus();
  // Ctrl is tested first, so a click with both Ctrl and Alt opens the hypertext view.
  if (mods & Qt::ControlModifier) RunCommand(Command::Hypertext);
  else RunCommand(list == fileList_ ? Command::ProcTreeReportFile : Command::ProcTreeReportProcedure);
  return true;
}

}  // namespace qm

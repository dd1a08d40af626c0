// The main window's two lists: FileList and Grid kept in step, and what a double
// click, Enter, Ctrl+H and a click with Ctrl or Alt do in them.
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

#include "app/desktop/file_information.h"
#include "app/desktop/main_window.h"
#include "project/file_table.h"

namespace qm {

namespace {

int RowIndex(const QListWidget* list) {
  QListWidgetItem* item = list->currentItem();
  return item && item->isSelected() ? item->data(Qt::UserRole).toInt() : 0;
}

}  // namespace

int MainWindow::SelectedFile() const { return RowIndex(fileList_); }
int MainWindow::SelectedProcedure() const {
  QListWidgetItem* item = grid_->currentItem();
  const int row = grid_->currentRow();
  if (!item || !item->isSelected() || row < 0 || row >= static_cast<int>(gridProcs_.size())) return 0;
  return gridProcs_[static_cast<size_t>(row)];
}

void MainWindow::SelectProcedure(int procIndex) {
  QListWidgetItem* row = GridRowOf(procIndex);
  if (!row) return;
  grid_->setCurrentItem(row);
  grid_->scrollToItem(row);
  grid_->setFocus();
}

void MainWindow::FileRowChanged() {
  if (syncingLists_ || ctx_.status.AnalysisState < kPhase1Finished) return;
  MoveGridToFile(SelectedFile());
}

void MainWindow::MoveGridToFile(int fileIndex) {
  if (fileIndex < 1 || fileIndex > ctx_.FileCount()) return;
  int current = SelectedProcedure();
  if (current >= 1 && current <= ctx_.ProcCount() && ctx_.procs[current].FileIndex == fileIndex)
    return;
  const FileRecord& file = ctx_.files[fileIndex];
  QListWidgetItem* row = nullptr;
  if (file.IsBasic && !file.IsBinary) {
    row = GridRowOf(file.DeclProc);
  } else if (file.IsLibrary) {
    for (int r = 0; r < grid_->count() && !row; ++r) {
      int proc = r < static_cast<int>(gridProcs_.size()) ? gridProcs_[static_cast<size_t>(r)] : 0;
      if (proc >= 1 && proc <= ctx_.ProcCount() && ctx_.procs[proc].FileIndex == fileIndex)
        row = grid_->item(r);
    }
  }
  if (!row) return;
  syncingLists_ = true;
  grid_->setCurrentItem(row);
  grid_->scrollToItem(row);
  syncingLists_ = false;
}

void MainWindow::GridRowChanged() {
  if (syncingLists_) return;
  int proc = SelectedProcedure();
  if (proc < 1 || proc > ctx_.ProcCount()) return;
  QListWidgetItem* row = fileRows_.value(ctx_.procs[proc].FileIndex);
  if (!row || row == fileList_->currentItem()) return;
  syncingLists_ = true;
  fileList_->setCurrentItem(row);
  fileList_->scrollToItem(row);
  syncingLists_ = false;
}

void MainWindow::ShowFileInformation(InfoMode mode) {
  bool asReport = mode == InfoMode::Report || (mode == InfoMode::Choose && ReportOnDoubleClick());
  FileInfoChoice choice = ChooseFileInformation(ctx_, SelectedFile(), asReport);
  switch (choice.action) {
    case FileInfoAction::None: break;
    case FileInfoAction::DetailsWindow: RunCommand("FileDetailsWindow"); break;
    case FileInfoAction::DetailsReport: RunCommand("FileDetailsReport"); break;
    case FileInfoAction::Pictures: RunCommand("FrxPictures"); break;
    case FileInfoAction::Message: Inform(choice.message); break;
  }
}

void MainWindow::ShowProcedureDetails(InfoMode mode) {
  bool asReport = mode == InfoMode::Report || (mode == InfoMode::Choose && ReportOnDoubleClick());
  RunCommand(asReport ? "mReportProcedure" : "mViewProcedure");
}

void MainWindow::FindProcedureCommand() {
  if (!findProcedure_) return;
  int proc = findProcedure_();
  if (proc < 1 || proc > ctx_.ProcCount()) return;
  SelectProcedure(proc);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  QListWidget* list = watched == fileList_ || watched == fileList_->viewport() ? fileList_
                      : watched == grid_ || watched == grid_->viewport()       ? grid_
                                                                               : nullptr;
  if (list && event->type() == QEvent::KeyPress && watched == list)
    return ListKeyPressed(list, static_cast<QKeyEvent*>(event));
  if (list && event->type() == QEvent::MouseButtonPress && watched == list->viewport())
    return ListMousePressed(list, static_cast<QMouseEvent*>(event));
  return QMainWindow::eventFilter(watched, event);
}

bool MainWindow::ListKeyPressed(QListWidget* list, QKeyEvent* key) {
  const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
  if (enter && key->modifiers() == Qt::NoModifier) {
    if (list == fileList_) {
      if (SelectedFile() == 0) return false;
      ShowFileInformation(InfoMode::Choose);
    } else {
      ShowProcedureDetails(InfoMode::Choose);
    }
    return true;
  }
  if (list == fileList_ && key->key() == Qt::Key_H && key->modifiers() == Qt::ControlModifier) {
    int file = SelectedFile();
    if (file < 1 || file > ctx_.FileCount() || !IsBasicFileName(ctx_.files[file].Name)) return false;
    if (SelectedProcedure() == 0) {
      if (QListWidgetItem* row = GridRowOf(ctx_.files[file].DeclProc)) {
        syncingLists_ = true;
        grid_->setCurrentItem(row);
        syncingLists_ = false;
      }
    }
    RunCommand("mProjectHypertext");
    return true;
  }
  return false;
}

// A click with Ctrl opens the hypertext view, with Alt the call tree report of the
// file or procedure clicked. The row is selected first, as a plain click would, and
// the list's own handling (Ctrl would toggle the selection off) is skipped.
bool MainWindow::ListMousePressed(QListWidget* list, QMouseEvent* mouse) {
  const Qt::KeyboardModifiers mods = mouse->modifiers();
  if (mouse->button() != Qt::LeftButton || !(mods & (Qt::ControlModifier | Qt::AltModifier)))
    return false;
  if (QListWidgetItem* item = list->itemAt(mouse->position().toPoint())) list->setCurrentItem(item);
  list->setFocus();
  if (mods & Qt::ControlModifier) RunCommand("mProjectHypertext");
  else RunCommand(list == fileList_ ? "mProjectTreeType1" : "mProjectTreeType2");
  return true;
}

}  // namespace qm

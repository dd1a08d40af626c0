/*
 * Creates the browsing windows on demand and routes requests between them. To show a procedure or
 * file, it checks the index, leaves it pending in the window and clicks that window's hidden
 * UpdateIt button, which makes the window load it before it is shown. The QPointer members turn
 * null when a window is destroyed, so the next request builds a fresh one. Picks made inside the
 * windows come back here and end in another window or in the hypertext hook.
 */
#include "views/details/detail_windows.h"

#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include "platform/ansi_text.h"
#include "reports/detail_lists.h"
#include "xref/display_references.h"
#include "views/details/detail_list.h"
#include "views/details/file_data.h"
#include "views/details/find_dialog.h"
#include "views/details/ident_data.h"
#include "views/details/list_select.h"
#include "views/details/proc_data.h"
#include "views/details/proc_list_dialog.h"

namespace qm {

namespace {

// Presses a window's hidden trigger, as the opening operations do.
void PressUpdate(QWidget* window) {
  // The button is looked up by its object name, so renaming it breaks the link silently. click()
  // runs the connected slot before it returns, so the window is already filled when its caller
  // shows it.
  if (auto* update = window->findChild<QPushButton*>("UpdateIt")) update->click();
}

template <typename Window>
void ShowModeless(Window* window) {
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace

DetailWindows::DetailWindows(Context& ctx, QWidget* owner, DetailHooks hooks)
    : QObject(owner), ctx_(ctx), owner_(owner), hooks_(std::move(hooks)) {}

// The windows are children of the owner, not of this object, yet they keep a reference to it, so
// they have to go first.
DetailWindows::~DetailWindows() { UnloadAll(); }

ProcData* DetailWindows::procData() const { return procData_.data(); }
FileData* DetailWindows::fileData() const { return fileData_.data(); }
IdentData* DetailWindows::identData() const { return identData_.data(); }
FindDialog* DetailWindows::findDialog() const { return find_.data(); }
ListSelect* DetailWindows::listSelect() const { return listSelect_.data(); }
ProcListDialog* DetailWindows::procListDialog() const { return procList_.data(); }

void DetailWindows::Busy(bool on) {
  if (ctx_.svc.dialogs) ctx_.svc.dialogs->SetBusy(on);
}

void DetailWindows::ShowProcedureDetails(int p) {
  // Indices start at 1. FileData passes its selected entry on unchecked, so the 0 of an empty
  // selection has to stop here.
  if (p <= 0 || p > ctx_.ProcCount()) return;
  Busy(true);
  if (!procData_) {
    procData_ = new ProcData(*this, owner_);
    // Closing deletes the window and the QPointer clears itself, so a closed window is rebuilt and
    // never reused.
    procData_->setAttribute(Qt::WA_DeleteOnClose);
  }
  // Must come before the press, since the slot behind UpdateIt reads the pending number.
  procData_->SetPendingProcedure(p);
  PressUpdate(procData_);
  Busy(false);
  ShowModeless(procData_.data());
}

void DetailWindows::ShowFileDetails(int f) {
  // Also swallows picks of placeholder rows such as "Not analyzed yet", which carry 0 as their
  // data.
  if (f <= 0 || f > ctx_.FileCount()) return;
  Busy(true);
  if (!fileData_) {
    fileData_ = new FileData(*this, owner_);
    fileData_->setAttribute(Qt::WA_DeleteOnClose);
  }
  fileData_->SetPendingFile(f);
  PressUpdate(fileData_);
  Busy(false);
  ShowModeless(fileData_.data());
}

void DetailWindows::ShowIdentWindow() {
  if (!identData_) {
    identData_ = new IdentData(*this, owner_);
    identData_->setAttribute(Qt::WA_DeleteOnClose);
  }
  // Sets the live and dead boxes to suit the analysis state first, so that the refill by the press
  // reads the right filter.
  identData_->Activated();
  PressUpdate(identData_);
  ShowModeless(identData_.data());
}

// A window manager keeps a dialog's owner just under it: owned by the main window, a
// dialog opened from another window would bring the main window up over that window.
void DetailWindows::OwnDialog(QWidget* dialog, QWidget* over) const {
  if (!over) over = QApplication::activeWindow();
  QWidget* owner = over && over != dialog ? over->window() : owner_.data();
  // The flags are passed along because setParent without them would turn the dialog into a plain
  // child embedded in its owner.
  if (dialog->parentWidget() != owner) dialog->setParent(owner, dialog->windowFlags());
}

int DetailWindows::FindProcedure(QWidget* over) {
  if (!find_) find_ = new FindDialog(*this, owner_);
  OwnDialog(find_, over);
  find_->exec();
  // Checked again because exec() runs an event loop in which the dialog may be destroyed. A
  // cancelled search leaves an empty tag, which toInt() turns into 0.
  return find_ ? find_->Tag().toInt() : 0;
}

ListSelect* DetailWindows::SelectionDialog(QWidget* over) {
  if (!listSelect_) listSelect_ = new ListSelect(owner_);
  OwnDialog(listSelect_, over);
  return listSelect_;
}

void DetailWindows::ShowIdentReferences(int k) {
  if (k < 1 || k > ctx_.idents.Count()) return;
  std::vector<SelectionLine> lines = ListIdentReferences(ctx_, k, false);
  if (lines.empty()) {
    // An empty list to choose from would only look broken.
    if (ctx_.svc.dialogs)
      ctx_.svc.dialogs->MessageBox("There are no references to " + std::string(TrimBlanks(ctx_.idents[k].Name)) + ".",
                                   "", MessageIcon::Information, MessageButtons::Ok);
    return;
  }
  ListSelect* dialog = SelectionDialog();
  // The dialog is shared with other callers, so its list, title and button caption are set anew
  // for each use.
  dialog->List()->clear();
  dialog->setWindowTitle("Select");
  dialog->OkButton()->setText("OK");
  for (const SelectionLine& line : lines)
    AddListItem(dialog->List(), ctx_.run.codePage, line.text, line.data);
  int p = dialog->Choose();
  if (p < 1 || p > ctx_.ProcCount()) return;
  ShowHypertext(ctx_.procs[p].FileIndex, p, std::string(TrimBlanks(ctx_.idents[k].Name)));
}

void DetailWindows::ShowComplexList() {
  if (!procList_) procList_ = new ProcListDialog(*this, owner_);
  procList_->ShowComplexList();
}

void DetailWindows::ShowLoopList() {
  if (!procList_) procList_ = new ProcListDialog(*this, owner_);
  procList_->ShowLoopList();
}

void DetailWindows::ShowHypertext(int file, int proc, const std::string& highlight) {
  if (hooks_.showHypertext) hooks_.showHypertext(file, proc, highlight);
}

void DetailWindows::ShowIdentDeclaration(int k) {
  if (k < 1 || k > ctx_.idents.Count()) return;
  const IdentRecord& ident = ctx_.idents[k];
  int file = ident.FileIndex;
  // The range check keeps the lookup inside the file table; for an index outside it the procedure
  // is 0.
  int decl = file >= 1 && file <= ctx_.FileCount() ? ctx_.files[file].DeclProc : 0;
  ShowHypertext(file, decl, std::string(TrimBlanks(ident.Name)));
}

void DetailWindows::ApplyWindowColors() {
  // The Find dialog needs no call here, as it takes its colours again whenever it is shown.
  if (identData_) identData_->ApplyColors();
}

void DetailWindows::UnloadAll() {
  // Closing saves what each window remembers; the modal dialogs are simply destroyed.
  for (QWidget* window : {static_cast<QWidget*>(procData_.data()), static_cast<QWidget*>(fileData_.data()),
                          static_cast<QWidget*>(identData_.data())})
    if (window) {
      // WA_DeleteOnClose only posts a deferred deletion, so the pointer is still valid after
      // close(). The delete then destroys the window at once instead of at some later turn of the
      // event loop.
      window->close();
      delete window;
    }
  for (QWidget* dialog : {static_cast<QWidget*>(find_.data()), static_cast<QWidget*>(listSelect_.data()),
                          static_cast<QWidget*>(procList_.data())})
    delete dialog;
}

}  // namespace qm

/*
 * Offers a list of procedures, either the complex ones or those with nested loops, and opens the
 * chosen one in the hypertext view. Both uses share one dialog: each Fill method replaces rows,
 * count, help context and captions together, so nothing of the other list remains. The Show
 * methods fill first and then run the dialog.
 */
#include "views/details/proc_list_dialog.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "reports/proc_search.h"
#include "views/details/detail_list.h"
#include "views/details/detail_windows.h"
#include "widgets/tab_stop_delegate.h"
#include "widgets/title_width.h"

namespace qm {

ProcListDialog::ProcListDialog(DetailWindows& hub, QWidget* parent)
    : QDialog(parent), hub_(hub), ctx_(hub.ctx()) {
  setObjectName("ProcListDialog");
  setWindowTitle("Cyclomatic Complexity");
  KeepTitleVisible(this);
  setModal(true);
  auto* root = new QVBoxLayout(this);
  complexLabel_ = NamedLabel("ComplexLabel", "&Procedures with complexity >= 10:");
  list_ = new DetailList("ComplexList");
  // Fixed pitch so that the right-aligned numbers line up.
  QFont font("Courier New");
  font.setStyleHint(QFont::Monospace);
  // The style hint is only a wish; where neither Courier New nor a fixed-pitch substitute is
  // found, the system's own fixed font is taken.
  if (!QFontInfo(font).fixedPitch()) font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  list_->setFont(font);
  list_->setItemDelegate(new TabStopDelegate({24}, list_));
  // The buddy lets the label's Alt+P move the focus to the list.
  complexLabel_->setBuddy(list_);
  nr_ = NamedLabel("Nr", "");
  root->addWidget(complexLabel_);
  root->addWidget(list_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(nr_, 1);
  auto* view = new QPushButton("&View");
  view->setObjectName("View");
  view->setDefault(true);
  auto* close = new QPushButton("&Close");
  close->setObjectName("Close");
  buttons->addWidget(view);
  buttons->addWidget(close);
  root->addLayout(buttons);
  connect(view, &QPushButton::clicked, this, &ProcListDialog::ViewSelected);
  connect(list_, &QListWidget::itemDoubleClicked, this, &ProcListDialog::ViewSelected);
  connect(list_, &DetailList::entered, this, &ProcListDialog::ViewSelected);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  resize(460, 380);
}

void ProcListDialog::FillComplexList() {
  list_->clear();
  AddListItems(list_, ctx_.run.codePage, ComplexProcedureItems(ctx_));
  // Counted from the rows just added, so it must follow the filling.
  nr_->setText(QString::number(list_->count()) + " procedures");
  helpContext_ = 260;
  setWindowTitle("Cyclomatic Complexity");
  complexLabel_->setText("&Procedures with complexity >= 10:");
}

void ProcListDialog::FillLoopList() {
  list_->clear();
  AddListItems(list_, ctx_.run.codePage, NestedLoopItems(ctx_));
  nr_->setText(QString::number(list_->count()) + " procedures");
  helpContext_ = 390;
  setWindowTitle("Nested loops");
  complexLabel_->setText("&Procedures with at least 2 nested loops:");
}

void ProcListDialog::ShowComplexList() {
  if (ctx_.svc.dialogs) ctx_.svc.dialogs->SetBusy(true);
  FillComplexList();
  // Busy ends before exec, which returns only when the dialog is closed; the wait state would
  // otherwise last all that time.
  if (ctx_.svc.dialogs) ctx_.svc.dialogs->SetBusy(false);
  exec();
}

void ProcListDialog::ShowLoopList() {
  if (ctx_.svc.dialogs) ctx_.svc.dialogs->SetBusy(true);
  FillLoopList();
  if (ctx_.svc.dialogs) ctx_.svc.dialogs->SetBusy(false);
  exec();
}

// Reached from the View button, a double click and the list's entered signal. It does not close
// the dialog itself, so the user can go on to another row.
void ProcListDialog::ViewSelected() {
  int p = SelectedItemData(list_);
  // Covers an empty list or no selection too, where no valid number comes back.
  if (p < 1 || p > ctx_.ProcCount()) return;
  hub_.ShowHypertext(ctx_.procs[p].FileIndex, p, "");
}

}  // namespace qm

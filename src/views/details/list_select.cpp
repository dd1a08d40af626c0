/*
 * Lets the user pick one entry of a list in a modal dialog and hands back the integer stored with
 * it. A button, a double click or the list's own signal ends in Confirm, which sets tag_ before
 * closing; every way of cancelling ends in reject, which empties it. Choose reads tag_ once exec
 * returns, so the caller must have filled the list before calling it.
 */
#include "views/details/list_select.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "views/details/detail_list.h"
#include "widgets/title_width.h"

namespace qm {

ListSelect::ListSelect(QWidget* parent) : QDialog(parent) {
  setObjectName("ListSelect");
  setWindowTitle("Select");
  KeepTitleVisible(this);
  setModal(true);
  auto* root = new QVBoxLayout(this);
  list_ = new DetailList("List");
  root->addWidget(list_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  ok_ = new QPushButton("OK");
  ok_->setObjectName("OK");
  ok_->setDefault(true);
  auto* cancel = new QPushButton("Cancel");
  cancel->setObjectName("Cancel");
  buttons->addWidget(ok_);
  buttons->addWidget(cancel);
  root->addLayout(buttons);
  connect(ok_, &QPushButton::clicked, this, &ListSelect::Confirm);
  connect(list_, &QListWidget::itemDoubleClicked, this, &ListSelect::Confirm);
  connect(list_, &DetailList::entered, this, &ListSelect::Confirm);
  connect(cancel, &QPushButton::clicked, this, &ListSelect::reject);
  resize(420, 320);
}

QListWidget* ListSelect::List() const { return list_; }

int ListSelect::Choose() {
  tag_.clear();
  // The first entry is marked as the current one: it is the one chosen, so that Enter
  // or OK at once shows it instead of doing nothing.
  if (list_->count() > 0 && list_->selectedItems().isEmpty()) list_->setCurrentRow(0);
  exec();
  // The list is read after the dialog has closed; a cancelled run gives 0 even though a row is
  // still selected.
  return tag_ == "OK" ? SelectedItemData(list_) : 0;
}

void ListSelect::Confirm() {
  tag_ = "OK";
  accept();
}

void ListSelect::reject() {
  // Escape and the title bar's close button also arrive here, as QDialog routes both through the
  // virtual reject.
  tag_.clear();
  QDialog::reject();
}

void ListSelect::showEvent(QShowEvent* event) {
  QWidget* over = parentWidget();
  QRect area = over ? over->frameGeometry() : screen() ? screen()->availableGeometry() : QRect();
  // Centred over the parent's frame, or on the screen without a parent.
  if (!area.isNull()) move(area.center() - QPoint(width() / 2, height() / 2));
  QDialog::showEvent(event);
}

}  // namespace qm

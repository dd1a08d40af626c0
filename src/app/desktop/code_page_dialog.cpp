/*
 * Shows the accepted code pages as a list and hands back the number of the current row. The
 * constructor fills the list and wires the buttons; the caller reads Chosen() once the dialog has
 * been accepted.
 */
#include "app/desktop/code_page_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/code_page.h"

namespace qm {

CodePageDialog::CodePageDialog(int current, QWidget* parent) : QDialog(parent), list_(new QListWidget) {
  setObjectName("CodePage");
  setWindowTitle("Code Page");
  auto* label = new QLabel("The code page the projects were written in:");
  label->setBuddy(list_);
  list_->setObjectName("CodePageList");
  for (int number : CodePage::kAccepted) {
    // Passing list_ appends the item and makes the list its owner.
    auto* item = new QListWidgetItem(
        QString::number(number) + "  " + QString::fromUtf8(CodePage::Description(number).data()), list_);
    // The number travels with the row, so Chosen() need not parse the displayed text.
    item->setData(Qt::UserRole, number);
    // A current value that is not among the accepted ones makes no row current here.
    if (number == current) list_->setCurrentItem(item);
  }
  // Tall enough for every code page: a list cut at its foot looks as if it had no more.
  list_->setMinimumHeight(list_->sizeHintForRow(0) * list_->count() + 2 * list_->frameWidth());
  auto* buttons = new QDialogButtonBox;
  QPushButton* ok = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
  ok->setObjectName("OK");
  ok->setDefault(true);
  buttons->addButton("Cancel", QDialogButtonBox::RejectRole)->setObjectName("Cancel");
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // A double click counts as choosing the row and pressing OK.
  connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

  auto* column = new QVBoxLayout(this);
  column->addWidget(label);
  column->addWidget(list_);
  column->addWidget(buttons);
}

int CodePageDialog::Chosen() const {
  QListWidgetItem* item = list_->currentItem();
  // With no current row the answer is the default code page, not 0.
  return item ? item->data(Qt::UserRole).toInt() : CodePage::kDefault;
}

}  // namespace qm

/*
 * Lets the user choose between two kinds of declaration list by a pair of radio buttons. Show
 * checks the button for an option value and Read turns the checked button back into one. Ask runs
 * the dialog between two reads and stores the second in options_ only on OK.
 */
#include "app/desktop/lists/list_idents.h"

#include <QRadioButton>
#include <QVBoxLayout>

#include "app/desktop/lists/dialog_buttons.h"
#include "widgets/title_width.h"

namespace qm {

ListIdents::ListIdents(QWidget* parent) : QDialog(parent) {
  setObjectName("ListIdents");
  setWindowTitle("List Global Variables and Constants");
  KeepTitleVisible(this);
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  // "&&" shows one ampersand.
  const char* captions[2] = {"List only global declarations, sorted by name",
                             "List global && module level declarations sorted by file"};
  for (int i = 0; i < 2; ++i) {
    listType_[i] = new QRadioButton(captions[i], this);
    listType_[i]->setObjectName("ListType" + QString::number(i));
    layout->addWidget(listType_[i]);
  }
  layout->addWidget(MakeOkCancel(*this));
  Show(options_);
}

ListIdentsOptions ListIdents::Read() const {
  ListIdentsOptions options;
  // Only the second button is asked; anything else counts as GlobalByName.
  options.listType = listType_[1]->isChecked() ? ListIdentsOptions::Type::ByFile
                                               : ListIdentsOptions::Type::GlobalByName;
  return options;
}

void ListIdents::Show(const ListIdentsOptions& options) {
  // Checking one button unchecks the other, as radio buttons with the same parent exclude each
  // other.
  listType_[options.listType == ListIdentsOptions::Type::ByFile ? 1 : 0]->setChecked(true);
}

bool ListIdents::Ask() {
  const ListIdentsOptions before = Read();
  if (exec() != QDialog::Accepted) {
    Show(before);
    return false;
  }
  options_ = Read();
  return true;
}

}  // namespace qm

/*
 * Lets the user choose the sort order and the detail switch of a file list. Read turns the
 * controls into options and Show does the reverse; options_ changes only when Ask ends in OK.
 * Hiding and restoring the box works on the control alone.
 */
#include "app/desktop/lists/ask_list_files.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/desktop/lists/dialog_buttons.h"
#include "widgets/title_width.h"

namespace qm {

AskListFiles::AskListFiles(QWidget* parent) : QDialog(parent) {
  setObjectName("AskListFiles");
  setWindowTitle("List files");
  KeepTitleVisible(this);
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  const char* captions[2] = {"By &name", "By &type"};
  for (int i = 0; i < 2; ++i) {
    sortBy_[i] = new QRadioButton(captions[i], this);
    sortBy_[i]->setObjectName("SortBy" + QString::number(i));
    layout->addWidget(sortBy_[i]);
  }
  details_ = new QCheckBox("&Details", this);
  details_->setObjectName("Details");
  layout->addWidget(details_);
  layout->addWidget(MakeOkCancel(*this));
  // Comes last, since it sets controls that must exist by then.
  Show(options_);
}

ListFilesOptions AskListFiles::Read() const {
  ListFilesOptions options;
  options.sortBy = sortBy_[1]->isChecked() ? ListFilesOptions::Sort::ByType : ListFilesOptions::Sort::ByName;
  options.details = details_->isChecked();
  return options;
}

void AskListFiles::Show(const ListFilesOptions& options) {
  sortBy_[options.sortBy == ListFilesOptions::Sort::ByType ? 1 : 0]->setChecked(true);
  details_->setChecked(options.details);
}

bool AskListFiles::Ask() {
  // Taken from the controls, not from options_: HideAnalysisOptions may have cleared the box while
  // options_ still has it set.
  const ListFilesOptions before = Read();
  if (exec() != QDialog::Accepted) {
    Show(before);
    return false;
  }
  options_ = Read();
  return true;
}

void AskListFiles::HideAnalysisOptions() {
  if (!hidden_) rememberedDetails_ = details_->isChecked();
  hidden_ = true;
  // Hiding alone would not do: Read looks at the check mark, whether the box is visible or not.
  details_->setChecked(false);
  details_->setVisible(false);
}

void AskListFiles::RestoreAnalysisOptions() {
  if (!hidden_) return;
  hidden_ = false;
  details_->setChecked(rememberedDetails_);
  details_->setVisible(true);
}

}  // namespace qm

/*
 * Fills a dialog with the source files that constants can be generated from and runs the generator
 * on the one picked. The constructor stores each file's index with its list row;
 * SelectedSourceFile reads it back, and Generate sends it with the row's text and the radio choice
 * to GenerateCommand. The outcome of that call decides whether the dialog closes.
 */
#include "app/desktop/tools/constants_module_window.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/desktop/tools/show_tools.h"
#include "platform/qt/qt_text.h"
#include "tools/constants_module.h"
#include "widgets/title_width.h"

namespace qm {

ConstantsModuleWindow::ConstantsModuleWindow(Context& ctx, QWidget* parent)
    : QDialog(parent),
      ctx_(ctx),
      fileList_(new QListWidget(this)),
      remove_(new QRadioButton("Remove unused constants", this)),
      commentOut_(new QRadioButton("Comment out unused constants", this)),
      generate_(new QPushButton("&Generate...", this)) {
  setObjectName("ConstantsModule");
  setWindowTitle("Generate constants module");
  KeepTitleVisible(this);
  fileList_->setObjectName("Filelist");
  remove_->setObjectName("Action0");
  commentOut_->setObjectName("Action1");
  generate_->setObjectName("Generate");
  // Qt keeps radio buttons of one parent exclusive, so one of the two stays checked and Generate
  // needs to ask only commentOut_.
  remove_->setChecked(true);

  auto* listLabel = new QLabel("Generate constants for file:", this);
  listLabel->setObjectName("Label1");
  listLabel->setBuddy(fileList_);
  auto* purpose = new QLabel(
      "This feature is designed to create Global Const declarations used by your application. "
      "Use this to generate a module and replace the VB 3.0 CONSTANT.TXT or DATACONST.TXT file.",
      this);
  purpose->setObjectName("Label2");
  purpose->setWordWrap(true);
  auto* warning = new QLabel(
      "This feature should not be used for any other modules than constant modules.", this);
  warning->setObjectName("Label3");
  warning->setWordWrap(true);

  std::vector<ConstantsSource> sources = ConstantsSourceFiles(ctx_);
  int preselected = PreselectedConstantsSource(sources);
  for (const ConstantsSource& source : sources) {
    auto* item = new QListWidgetItem(AnsiToQString(ctx_.run.codePage, source.name), fileList_);
    // The row number is not the file index: with sources at indexes 3 and 7, row 1 must give 7.
    item->setData(Qt::UserRole, source.fileIndex);
    if (source.fileIndex == preselected) fileList_->setCurrentItem(item);
  }

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(listLabel);
  layout->addWidget(fileList_);
  layout->addWidget(remove_);
  layout->addWidget(commentOut_);
  layout->addWidget(purpose);
  layout->addWidget(warning);
  layout->addWidget(generate_, 0, Qt::AlignRight);
  generate_->setDefault(true);
  connect(generate_, &QPushButton::clicked, this, &ConstantsModuleWindow::Generate);
}

int ConstantsModuleWindow::SelectedSourceFile() const {
  QListWidgetItem* item = fileList_->currentItem();
  // A list's current item can be deselected, so being current is not enough to count as picked.
  return item && item->isSelected() ? item->data(Qt::UserRole).toInt() : 0;
}

void ConstantsModuleWindow::Generate() {
  QListWidgetItem* item = fileList_->currentItem();
  std::string listText = item ? QStringToAnsi(ctx_.run.codePage, item->text()) : std::string();
  // Only a generated module closes the dialog. A missing selection moves the focus to the list,
  // and a cancelled or failed run leaves the choices as they were for another try.
  switch (GenerateCommand(ctx_, SelectedSourceFile(), listText, commentOut_->isChecked())) {
    case GenerateOutcome::NoSourceSelected: fileList_->setFocus(); break;
    case GenerateOutcome::Generated: accept(); break;
    case GenerateOutcome::Cancelled:
    case GenerateOutcome::Failed: break;
  }
}

void ShowConstantsModule(Context& ctx, QWidget* parent) {
  // exec() returns once the dialog is closed, so it can live on the stack even with a parent.
  ConstantsModuleWindow window(ctx, parent);
  window.exec();
}

}  // namespace qm

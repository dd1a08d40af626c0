/*
 * Asks for a report file's format with three option buttons and gives the answer as a number, 0 to
 * 2, or -1 when cancelled. ChooseOutputFormat runs the dialog and reads Chosen only after OK.
 */
#include "app/desktop/output/output_format_dialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "widgets/title_width.h"

namespace qm {

OutputFormatDialog::OutputFormatDialog(int preset, QWidget* parent) : QDialog(parent) {
  setObjectName("OutputFormat");
  setWindowTitle("Output Format");
  KeepTitleVisible(this);
  setModal(true);
  const char* captions[3] = {"&Text file", "&Windows Write file", "&Rich text format file (RTF)"};
  auto* layout = new QVBoxLayout(this);
  // The position in captions is the format number that Chosen returns, so reordering the captions
  // changes what callers get.
  for (int i = 0; i < 3; ++i) {
    options_[i] = new QRadioButton(captions[i], this);
    options_[i]->setObjectName("FileType" + QString::number(i));
    layout->addWidget(options_[i]);
  }
  // A preset out of range checks the first button, so one is checked from the start.
  options_[preset >= 0 && preset <= 2 ? preset : 0]->setChecked(true);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setObjectName("OKButton");
  buttons->button(QDialogButtonBox::Cancel)->setObjectName("CancelButton");
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

int OutputFormatDialog::Chosen() const {
  for (int i = 0; i < 3; ++i)
    if (options_[i]->isChecked()) return i;
  return 0;
}

int ChooseOutputFormat(QWidget* parent, int preset) {
  OutputFormatDialog dialog(preset, parent);
  return dialog.exec() == QDialog::Accepted ? dialog.Chosen() : -1;
}

}  // namespace qm

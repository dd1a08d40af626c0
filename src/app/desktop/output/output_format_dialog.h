// OutputFormat: the modal question which format a report file gets (text, Write or
// Rich Text).
#pragma once

#include <QDialog>

class QRadioButton;

namespace qm {

class OutputFormatDialog final : public QDialog {
  Q_OBJECT
 public:
  // preset: the format checked when the dialog opens, 0..2.
  explicit OutputFormatDialog(int preset, QWidget* parent = nullptr);
  // The checked format, 0..2.
  int Chosen() const;
  QRadioButton* Option(int fileType) const { return options_[fileType]; }

 private:
  QRadioButton* options_[3];
};

// Shows the dialog modally: the chosen format when OK was pressed, else -1.
int ChooseOutputFormat(QWidget* parent, int preset);

}  // namespace qm

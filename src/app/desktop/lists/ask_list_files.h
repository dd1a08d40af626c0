// AskListFiles ("List files"): the choices of the file list report, kept across projects.
#pragma once

#include <QDialog>

#include "reports/list_files.h"

class QCheckBox;
class QRadioButton;

namespace qm {

class AskListFiles final : public QDialog {
  Q_OBJECT
 public:
  explicit AskListFiles(QWidget* parent = nullptr);

  // Shows the dialog modally; true on OK, when Options() holds the new choices. Cancel
  // puts the controls back as they were.
  bool Ask();
  const ListFilesOptions& Options() const { return options_; }

  // "&Details" needs an analysis: while one runs it is cleared and hidden, its value
  // remembered; Restore gives it back. Hiding twice keeps the first remembered value.
  void HideAnalysisOptions();
  void RestoreAnalysisOptions();

 private:
  ListFilesOptions Read() const;
  void Show(const ListFilesOptions& options);

  QRadioButton* sortBy_[2] = {};
  QCheckBox* details_ = nullptr;
  ListFilesOptions options_;
  bool hidden_ = false;
  bool rememberedDetails_ = false;
};

}  // namespace qm

// ListIdents ("List Global Variables and Constants"): which variables and constants
// report to write, kept across projects.
#pragma once

#include <QDialog>

#include "reports/list_variables.h"

class QRadioButton;

namespace qm {

class ListIdents final : public QDialog {
  Q_OBJECT
 public:
  explicit ListIdents(QWidget* parent = nullptr);

  // Shows the dialog modally; true on OK, when Options() holds the new choice. Cancel
  // puts the controls back as they were.
  bool Ask();
  const ListIdentsOptions& Options() const { return options_; }

 private:
  ListIdentsOptions Read() const;
  void Show(const ListIdentsOptions& options);

  QRadioButton* listType_[2] = {};
  ListIdentsOptions options_;
};

}  // namespace qm

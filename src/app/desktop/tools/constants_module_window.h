// ConstantsModule: the window that picks a source file and generates from it a module
// of only the declarations the project uses.
#pragma once

#include <QDialog>

#include "model/context.h"

class QListWidget;
class QPushButton;
class QRadioButton;

namespace qm {

class ConstantsModuleWindow final : public QDialog {
  Q_OBJECT
 public:
  ConstantsModuleWindow(Context& ctx, QWidget* parent = nullptr);

  // The file index of the selected list item; 0 when none is selected.
  int SelectedSourceFile() const;
  // "&Generate...".
  void Generate();

 private:
  Context& ctx_;
  QListWidget* fileList_;
  QRadioButton* remove_;
  QRadioButton* commentOut_;
  QPushButton* generate_;
};

}  // namespace qm

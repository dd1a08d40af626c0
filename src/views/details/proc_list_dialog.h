// The modal list of complex procedures and of procedures with nested loops
// "ProcListDialog"; a chosen procedure is shown in the hypertext view.
#pragma once

#include <QDialog>

#include "model/context.h"

class QLabel;

namespace qm {

class DetailList;
class DetailWindows;

class ProcListDialog final : public QDialog {
  Q_OBJECT
 public:
  ProcListDialog(DetailWindows& hub, QWidget* parent);

  // Fill the list; Show... then runs the dialog modally.
  void FillComplexList();
  void FillLoopList();
  void ShowComplexList();
  void ShowLoopList();
  // Help context of the list shown: 260 complexities, 390 nested loops.
  int HelpContext() const { return helpContext_; }
  // "&View": the selected procedure in the hypertext view.
  void ViewSelected();

 private:
  DetailWindows& hub_;
  Context& ctx_;
  DetailList* list_ = nullptr;
  QLabel* complexLabel_ = nullptr;
  QLabel* nr_ = nullptr;
  int helpContext_ = 0;
};

}  // namespace qm

// The procedure details window "ProcData": one procedure's file, header line, size,
// liveness, complexity, callers and callees, and the history of procedures shown.
#pragma once

#include <QMainWindow>

#include "model/context.h"
#include "reports/proc_history.h"

class QAction;
class QLabel;
class QPushButton;

namespace qm {

class DetailList;
class DetailWindows;

class ProcData final : public QMainWindow {
  Q_OBJECT
 public:
  ProcData(DetailWindows& hub, QWidget* parent);

  // The procedure the next press of UpdateIt takes over.
  void SetPendingProcedure(int p) { pending_ = p; }
  // The procedure display from the copy the window keeps ("R&efresh").
  void Display();
  // "&Back": the next older procedure of the history.
  void Back();
  // A double click in the history: that entry, the history left as it is.
  void StepTo(int row);

  int CurrentProcedure() const { return cur_; }
  const ProcHistory& History() const { return history_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenu();
  void TakeOver();
  void FillRelations();
  void ShowHistory();
  void ShowFromList(const DetailList* list);

  DetailWindows& hub_;
  Context& ctx_;
  int pending_ = 0;
  int cur_ = 0;
  ProcRecord proc_;
  ProcHistory history_;

  QLabel* procName_ = nullptr;
  QLabel* filename_ = nullptr;
  QLabel* declarationLabel_ = nullptr;
  QLabel* declaration_ = nullptr;
  QLabel* codeLines_ = nullptr;
  QLabel* dead_ = nullptr;
  QLabel* complexity_ = nullptr;
  DetailList* calledBy_ = nullptr;
  DetailList* calls_ = nullptr;
  DetailList* historyList_ = nullptr;
  QAction* mViewHypertext_ = nullptr;
  std::vector<QLabel*> headings_;
};

}  // namespace qm

// The variable and constant window "IdentData": the project's global and module-level
// identifiers filtered by kind, scope and use, sorted by name or file, with their
// declarations, references and a report of the list.
#pragma once

#include <QMainWindow>

#include "model/context.h"
#include "reports/detail_lists.h"

class QCheckBox;
class QLabel;
class QRadioButton;

namespace qm {

class DetailList;
class DetailWindows;

class IdentData final : public QMainWindow {
  Q_OBJECT
 public:
  IdentData(DetailWindows& hub, QWidget* parent);

  // The list refilled from the boxes (what UpdateIt does).
  void Refill();
  // Live and Dead boxes and View references follow the analysis state.
  void Activated();
  // Background: light grey with "&Dull gray windows", else light yellow.
  void ApplyColors();
  IdentWindowFilter Filter() const;
  void Report();

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void BuildMenu();
  void BoxClicked(QCheckBox* box, QCheckBox* partner);
  void ShowDeclaration();
  void ShowReferences();
  // The rows of the list, their files named as spelt on disk.
  std::vector<ListRow> RowsForPerson();
  // Widens the shown window (never past the screen) for rows wider than any it showed.
  void MakeRoomForRows();

  DetailWindows& hub_;
  Context& ctx_;
  QCheckBox* showVariables_ = nullptr;
  QCheckBox* showConstants_ = nullptr;
  QCheckBox* showGlobal_ = nullptr;
  QCheckBox* showModuleLevel_ = nullptr;
  QCheckBox* showLive_ = nullptr;
  QCheckBox* showDead_ = nullptr;
  QRadioButton* sortByName_ = nullptr;
  QRadioButton* sortByFile_ = nullptr;
  DetailList* identList_ = nullptr;
  QLabel* listCount_ = nullptr;
  int widestShown_ = 0;  // the widest row the window was made wide enough for
  QWidget* showCalledBy_ = nullptr;
  QAction* mViewReferences_ = nullptr;
};

}  // namespace qm

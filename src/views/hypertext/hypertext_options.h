// The hypertext options dialog: colours and underlines of the text types and the
// strike-out of dead names, edited on a copy of the style table.
#pragma once

#include <QDialog>

#include "model/context.h"
#include "xref/hypertext_styles.h"

class QCheckBox;
class QListWidget;

namespace qm {

class HypertextOptions final : public QDialog {
  Q_OBJECT
 public:
  HypertextOptions(Context& ctx, QWidget* parent);

  const HypertextStyleTable& Styles() const { return styles_; }
  int CurrentEntry() const;
  // The palette cell in column 0..7 of row 0..1 chosen for the current entry.
  void ChooseColor(int column, int row);
  // "&OK": the edited table becomes the run's, and the settings are written.
  void Apply();

 private:
  void ShowEntry();

  Context& ctx_;
  HypertextStyleTable styles_;
  QListWidget* typeList_ = nullptr;
  QCheckBox* underlined_ = nullptr;
  QCheckBox* strikeOut_ = nullptr;
  QWidget* palette_ = nullptr;
  QWidget* sample_ = nullptr;
};

// Opens the dialog modally; true when it was closed with "&OK".
bool ShowHypertextOptions(Context& ctx, QWidget* parent);

}  // namespace qm

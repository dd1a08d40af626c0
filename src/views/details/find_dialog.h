// The modal dialog "Find Procedure": procedures whose names match a search text with
// wildcards; the chosen procedure's index is left in the tag.
#pragma once

#include <QDialog>

#include "model/context.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace qm {

class DetailWindows;

class FindDialog final : public QDialog {
  Q_OBJECT
 public:
  FindDialog(DetailWindows& hub, QWidget* parent);

  // "&Find": fills List; a beep when nothing matches.
  void Search();
  // "&Show": the selected procedure becomes the tag and the dialog closes.
  void ShowSelected();
  // Empty, or the chosen procedure index as decimal text.
  const QString& Tag() const { return tag_; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void reject() override;

 private:
  void ApplyColors();

  DetailWindows& hub_;
  Context& ctx_;
  QString tag_;
  QLineEdit* text_ = nullptr;
  QListWidget* list_ = nullptr;
  QPushButton* find_ = nullptr;
  QPushButton* showIt_ = nullptr;
  QLabel* lSearch_ = nullptr;
  QLabel* lWildcards_ = nullptr;
  QLabel* lFound_ = nullptr;
};

}  // namespace qm

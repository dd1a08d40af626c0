// A one-line label that asks for no more width than a few characters. A project title,
// a path or a declaration can be thousands of characters long; shown whole, it would
// widen its window past the screen, and the window could not be made smaller. When the
// text does not fit, the label shows its start and "…", and the whole text as a tooltip.
#pragma once

#include <QLabel>

namespace qm {

class ElidingLabel final : public QLabel {
  Q_OBJECT
 public:
  explicit ElidingLabel(const QString& text = {}, QWidget* parent = nullptr);

  // The text as drawn at the label's present width.
  QString ShownText() const;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace qm

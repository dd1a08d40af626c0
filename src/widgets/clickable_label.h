// A label that reports a click; the statistics labels show their help text with it.
#pragma once

#include <QLabel>

namespace qm {

class ClickableLabel final : public QLabel {
  Q_OBJECT
 public:
  explicit ClickableLabel(const QString& text = {}, QWidget* parent = nullptr);

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace qm

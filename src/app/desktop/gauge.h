// The progress gauge of the main window: a box filled from the left in the fore colour
// up to value of max, or a line of text ("Ready!", "User Break") once an analysis ends.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

namespace qm {

class Gauge final : public QWidget {
  Q_OBJECT
 public:
  explicit Gauge(QWidget* parent = nullptr);

  // Filled from 0 to value of max; max 0 or less clears the gauge. Clears the text.
  void SetProgress(long long value, long long max);
  void Clear() { SetProgress(0, 0); }
  void SetForeColor(const QColor& color);
  // Clears the bar and shows text centred in the fore colour.
  void ShowText(const QString& text);

  long long value() const { return value_; }
  long long maximum() const { return max_; }
  QString text() const { return text_; }
  QColor foreColor() const { return fore_; }
  // Width in pixels of the filled part.
  int FilledWidth() const;

  QSize sizeHint() const override { return {200, 22}; }
  QSize minimumSizeHint() const override { return {60, 18}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  long long value_ = 0;
  long long max_ = 0;
  // Values from value_ up to (not including) this one fill no further pixel at the
  // width measured, so they need no repaint and no new measure.
  long long nextPixelAt_ = 0;
  int measuredWidth_ = -1;
  QString text_;
  QColor fore_;
};

}  // namespace qm

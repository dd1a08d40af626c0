#include "app/desktop/gauge.h"

#include <QPainter>
#include <QStyleOptionFrame>
#include <algorithm>

namespace qm {

Gauge::Gauge(QWidget* parent) : QWidget(parent), fore_(Qt::black) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  // paintEvent fills the whole box: what lies behind it need not be drawn first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void Gauge::SetProgress(long long value, long long max) {
  // Called after every source line: repaint only when the filled part grows or shrinks
  // by a pixel, or the drawing changes otherwise.
  if (max > 0 && max == max_ && value >= value_ && value < nextPixelAt_ && text_.isEmpty() &&
      width() == measuredWidth_) {
    value_ = value;
    return;
  }
  int before = FilledWidth();
  bool hadText = !text_.isEmpty();
  value_ = value;
  max_ = max;
  text_.clear();
  const int filled = FilledWidth();
  if (hadText || filled != before || max <= 0) update();

  measuredWidth_ = width();
  const int inner = std::max(0, measuredWidth_ - 2);
  nextPixelAt_ = value_;  // nothing is skipped unless a safe bound is found below
  if (max_ > 0 && value_ > 0 && filled < inner) {
    // The next pixel comes at (filled + 1) / inner of max; stopping short of it by far
    // more than single precision can err keeps every skipped value on this pixel.
    double next = static_cast<double>(filled + 1) * static_cast<double>(max_) / inner;
    long long safe = static_cast<long long>(next - static_cast<double>(max_) * 1e-5) - 1;
    if (safe > value_) nextPixelAt_ = safe;
  }
}

void Gauge::SetForeColor(const QColor& color) {
  fore_ = color;
  update();
}

void Gauge::ShowText(const QString& text) {
  value_ = 0;
  max_ = 0;
  text_ = text;
  update();
}

int Gauge::FilledWidth() const {
  if (max_ <= 0 || value_ <= 0) return 0;
  // Single precision, as the width of a segment was always computed.
  float share = static_cast<float>(value_) / static_cast<float>(max_);
  int inner = std::max(0, width() - 2);
  return std::clamp(static_cast<int>(share * static_cast<float>(inner)), 0, inner);
}

void Gauge::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QRect inner = rect().adjusted(1, 1, -1, -1);
  painter.fillRect(rect(), Qt::white);
  painter.setPen(palette().color(QPalette::Dark));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  int filled = FilledWidth();
  if (filled > 0) painter.fillRect(QRect(inner.left(), inner.top(), filled, inner.height()), fore_);
  if (!text_.isEmpty()) {
    painter.setPen(fore_);
    // A long line (a print job's file name) loses its middle, not its ends.
    painter.drawText(inner, Qt::AlignCenter, fontMetrics().elidedText(text_, Qt::ElideMiddle, inner.width() - 4));
  }
}

}  // namespace qm

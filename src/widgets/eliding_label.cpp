/*
 * Draws a label's text cut to the width at hand and caps its size hints, so that layouts can
 * shrink it. Painting and the tooltip both use ShownText, which is worked out afresh from the
 * present width and font.
 */
#include "widgets/eliding_label.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>
#include <algorithm>

namespace qm {

namespace {

// Room the label asks for at most, and at least, in average characters.
constexpr int kPreferredChars = 80;
constexpr int kMinimumChars = 4;

}  // namespace

ElidingLabel::ElidingLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  setTextFormat(Qt::PlainText);
  setWordWrap(false);
}

QString ElidingLabel::ShownText() const {
  return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

QSize ElidingLabel::sizeHint() const {
  QSize hint = QLabel::sizeHint();
  hint.setWidth(std::min(hint.width(), kPreferredChars * fontMetrics().averageCharWidth()));
  return hint;
}

// QLabel asks for the whole unwrapped line; the cap lets the label shrink to about four
// characters, while a shorter text keeps its smaller hint.
QSize ElidingLabel::minimumSizeHint() const {
  QSize hint = QLabel::minimumSizeHint();
  hint.setWidth(std::min(hint.width(), kMinimumChars * fontMetrics().averageCharWidth()));
  return hint;
}

bool ElidingLabel::event(QEvent* event) {
  // A tooltip set on the label is left to QLabel; otherwise the whole text appears only when it is
  // drawn cut.
  if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
    const QString shown = ShownText();
    if (shown != text())
      QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
    else
      QToolTip::hideText();
    return true;
  }
  return QLabel::event(event);
}

void ElidingLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int align = QStyle::visualAlignment(layoutDirection(), alignment());
  style()->drawItemText(&painter, contentsRect(), align, palette(), isEnabled(), ShownText(), foregroundRole());
}

}  // namespace qm

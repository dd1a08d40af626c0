/*
 * Emits clicked when the left button is released inside the label, so dragging off before letting
 * go cancels the click.
 */
#include "widgets/clickable_label.h"

#include <QMouseEvent>

namespace qm {

ClickableLabel::ClickableLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  setCursor(Qt::PointingHandCursor);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    emit clicked();
  QLabel::mouseReleaseEvent(event);
}

}  // namespace qm

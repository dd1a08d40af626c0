/*
 * Turns the wheel and key events of a hand-drawn view into movements of its scroll bars. A wheel
 * event is forwarded whole to the chosen bar, whereas a key is translated into a slider action, so
 * step sizes and range limits come from the bars.
 */
#include "platform/qt/scroll_input.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <cstdlib>

namespace qm {

bool ScrollByWheel(QWheelEvent* event, QScrollBar* vertical, QScrollBar* horizontal) {
  const QPoint delta = event->angleDelta();
  // Without Alt the larger delta decides: (120, 0) goes sideways, and equal amounts count as
  // vertical.
  const bool sideways = (event->modifiers() & Qt::AltModifier) || std::abs(delta.x()) > std::abs(delta.y());
  QScrollBar* bar = sideways ? horizontal : vertical;
  if (!bar || !bar->isEnabled()) return false;
  // The bar itself knows the desktop's lines per notch and smooth wheels.
  QCoreApplication::sendEvent(bar, event);
  // sendEvent delivers at once, so the accepted flag already holds the bar's answer here.
  return event->isAccepted();
}

bool ScrollByKey(QKeyEvent* event, QScrollBar* vertical, QScrollBar* horizontal) {
  const bool ctrl = event->modifiers() & Qt::ControlModifier;
  QScrollBar* bar = vertical;
  QAbstractSlider::SliderAction action = QAbstractSlider::SliderNoAction;
  switch (event->key()) {
    case Qt::Key_Down: action = QAbstractSlider::SliderSingleStepAdd; break;
    case Qt::Key_Up: action = QAbstractSlider::SliderSingleStepSub; break;
    case Qt::Key_PageDown: action = QAbstractSlider::SliderPageStepAdd; break;
    case Qt::Key_PageUp: action = QAbstractSlider::SliderPageStepSub; break;
    case Qt::Key_Right: bar = horizontal; action = QAbstractSlider::SliderSingleStepAdd; break;
    case Qt::Key_Left: bar = horizontal; action = QAbstractSlider::SliderSingleStepSub; break;
    case Qt::Key_Home:
      if (!ctrl) bar = horizontal;
      action = QAbstractSlider::SliderToMinimum;
      break;
    case Qt::Key_End:
      if (!ctrl) bar = horizontal;
      action = QAbstractSlider::SliderToMaximum;
      break;
    default: return false;
  }
  // A scrolling key is reported as handled even when its bar is null.
  if (bar) bar->triggerAction(action);
  return true;
}

}  // namespace qm

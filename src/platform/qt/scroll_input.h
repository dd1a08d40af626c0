// The wheel and the keys scroll a view drawn by hand with its own pair of scroll bars,
// as they scroll any text view.
#pragma once

class QKeyEvent;
class QScrollBar;
class QWheelEvent;

namespace qm {

// The wheel moves the vertical bar; a sideways wheel, or the wheel with Alt, the
// horizontal one. True when a bar took the event.
bool ScrollByWheel(QWheelEvent* event, QScrollBar* vertical, QScrollBar* horizontal);
// Up, Down, Page Up, Page Down, Ctrl+Home and Ctrl+End move the vertical bar; Left,
// Right, Home and End the horizontal one. True when the key was one of them.
bool ScrollByKey(QKeyEvent* event, QScrollBar* vertical, QScrollBar* horizontal);

}  // namespace qm

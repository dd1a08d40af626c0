/*
 * Drops a request to process Qt events unless intervalMs_ has passed since the last pass began.
 */
#include "platform/qt/qt_event_pump.h"

#include <QCoreApplication>

namespace qm {

QtEventPump::QtEventPump(int intervalMs) : intervalMs_(intervalMs) {}

void QtEventPump::ProcessEvents() {
  if (sinceLastPump_.isValid() && sinceLastPump_.elapsed() < intervalMs_) return;
  // Restarted before the events run, so a handler that calls back within the interval returns at
  // once.
  sinceLastPump_.start();
  ++pumpCount_;
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace qm

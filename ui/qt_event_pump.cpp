/*
 * Runs Qt's event loop in short turns for a caller that keeps control between them.
 */
#include "ui/qt_event_pump.h"

#include <QCoreApplication>

TQtEventPump::TQtEventPump() {
  wake_.setSingleShot(true);
  wake_.setTimerType(Qt::PreciseTimer);
}

void TQtEventPump::ProcessEvents() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TQtEventPump::ProcessEventsUntil(std::chrono::steady_clock::time_point deadline) {
  // Rounded up, so that 0.3 ms left becomes a 1 ms wait instead of a zero that would return early.
  const auto remaining =
      std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  if (remaining.count() <= 0) {
    ProcessEvents();
    return;
  }
  wake_.start(remaining);
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

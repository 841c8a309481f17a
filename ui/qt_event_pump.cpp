#include "ui/qt_event_pump.h"

#include <QCoreApplication>

void TQtEventPump::ProcessEvents() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

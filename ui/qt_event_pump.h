#pragma once

#include <QTimer>

#include "app/event_pump.h"

// Lets Qt deliver every pending event between two instructions of a run.
class TQtEventPump : public TEventPump {
 public:
  TQtEventPump();

  void ProcessEvents() override;
  // Sleeps in Qt's event wait until an event comes or the deadline does (a timer of its own
  // wakes it), and delivers what came.
  void ProcessEventsUntil(std::chrono::steady_clock::time_point deadline) override;

 private:
  QTimer wake_;
};

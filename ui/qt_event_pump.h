#pragma once

#include "app/event_pump.h"

// Lets Qt deliver every pending event between two instructions of a run.
class TQtEventPump : public TEventPump {
 public:
  void ProcessEvents() override;
};

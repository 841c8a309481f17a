#pragma once

#include <chrono>

// Lets the window system process every pending event (commands, clicks, repaints, timer ticks).
// The execution loop calls it between two instructions, once per time slice.
class TEventPump {
 public:
  virtual ~TEventPump() = default;
  virtual void ProcessEvents() = 0;
  // Processes events, waiting for them, until the deadline on the steady clock has come or an
  // event has been processed, whichever is first; the paced Run waits here between two
  // instructions. By default one pass without waiting.
  virtual void ProcessEventsUntil(std::chrono::steady_clock::time_point) { ProcessEvents(); }
};

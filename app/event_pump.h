#pragma once

// Lets the window system process every pending event (commands, clicks, repaints, timer ticks).
// The execution loop calls it between two instructions, once per time slice.
class TEventPump {
 public:
  virtual ~TEventPump() = default;
  virtual void ProcessEvents() = 0;
};

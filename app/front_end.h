#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "app/event_pump.h"
#include "app/event_slice.h"
#include "app/prompts.h"
#include "app/window_factory.h"

// Asked to call the manager's ShowChanges after the delay, from the event loop.
using TChangesScheduler = std::function<void(std::chrono::milliseconds delay)>;

// The services a front end gives the application manager, all at once when it is made. Each
// may be missing: a headless manager asks nobody, makes no window and runs without event passes.
// The manager only keeps the pointers until it uses them, so a front end may give the addresses
// of objects it makes right after the manager.
struct TFrontEnd {
  // Asks the user; null: every question has its default answer and messages go unseen.
  TPrompts* prompts = nullptr;
  // Makes the windows the manager opens on its own (the output window and the like); null: none.
  TWindowFactory* windowFactory = nullptr;
  // Runs the event passes during a run; null: a run goes on without them.
  TEventPump* eventPump = nullptr;
  // The run loop's clock; empty: the steady clock.
  TClock clock;
  // How long a run goes between two event passes; none: the manager's default.
  std::optional<std::chrono::nanoseconds> eventSlice;
  // Shows the manager's changes a while later; empty: they are shown at once.
  TChangesScheduler changesScheduler;
};

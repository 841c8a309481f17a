#pragma once

#include <chrono>
#include <optional>

#include "app/event_slice.h"

// The timetable of a paced Run: instruction k of the run is due one period after instruction
// k - 1, so that the rate holds on average whatever an instruction, its repaint and a late
// wake-up cost: a wait that ended late is made up by the next ones. A run that fell behind by
// more than kMaxLag (a modal dialog of IN stood open) starts its timetable again from now
// instead of catching up in a burst.
class TRunPacer {
 public:
  // The clock is first read at the first instruction: a run that is not paced never reads it.
  static constexpr std::chrono::milliseconds kMaxLag{100};

  explicit TRunPacer(TClock clock) : clock_(std::move(clock)) {}

  // An instruction has run; the time the next one is due at `perSecond` instructions a second.
  std::chrono::steady_clock::time_point Next(unsigned perSecond);
  std::chrono::steady_clock::time_point Now() const { return clock_(); }

 private:
  TClock clock_;
  std::optional<std::chrono::steady_clock::time_point> due_;
};

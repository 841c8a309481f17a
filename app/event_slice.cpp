/*
 * Doubles or halves the instruction countdown by the time measured between two clock readings, and
 * reports the pump due once the slice's deadline has come.
 */
#include "app/event_slice.h"

#include <utility>

TEventSlice::TEventSlice(std::chrono::nanoseconds slice, TClock clock)
    : slice_(slice), clock_(std::move(clock)) {
  if (slice_.count() > 0) Pumped();
}

void TEventSlice::Pumped() {
  if (slice_.count() <= 0) return;
  // Read after the pump, so its own time does not count as instruction cost.
  lastCheck_ = clock_();
  due_ = lastCheck_ + slice_;
}

bool TEventSlice::CheckClock() {
  if (slice_.count() <= 0) {
    countdown_ = 1;
    return true;
  }
  const auto now = clock_();
  const auto sinceCheck = now - lastCheck_;
  lastCheck_ = now;
  // Aim at roughly eight to thirty-two readings a slice.
  if (sinceCheck < slice_ / 32 && interval_ < kMaxInterval) {
    interval_ *= 2;
  } else if (sinceCheck > slice_ / 8 && interval_ > 1) {
    interval_ /= 2;
  }
  countdown_ = interval_;
  return now >= due_;
}

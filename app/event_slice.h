#pragma once

#include <chrono>
#include <functional>

// The clock the manager reads for time slices and the elapsed-time display.
using TClock = std::function<std::chrono::steady_clock::time_point()>;

// Decides, after each instruction, whether the event pump is due: once a time slice has passed
// since the last pass. Reading the clock after every instruction would cost more than the
// instruction, so it is read only every `interval` instructions, and the interval adapts so that
// the clock is read several times a slice whatever an instruction costs. A slice of zero makes
// every instruction due.
class TEventSlice {
 public:
  TEventSlice(std::chrono::nanoseconds slice, TClock clock);

  // After `executed` more instructions (at most InstructionsBeforeAsking()).
  bool Due(int executed = 1) {
    countdown_ -= executed;
    return countdown_ <= 0 && CheckClock();
  }
  // How many instructions may run before Due must be asked again: a loop that runs them in one
  // go and then asks once pumps exactly when asking after each of them would.
  int InstructionsBeforeAsking() const { return countdown_; }
  // The pump has run: the next slice starts now.
  void Pumped();

  // The largest number of instructions between two readings of the clock.
  static constexpr int kMaxInterval = 1024;

 private:
  bool CheckClock();

  std::chrono::nanoseconds slice_;
  TClock clock_;
  std::chrono::steady_clock::time_point lastCheck_;
  std::chrono::steady_clock::time_point due_;
  int interval_ = 1;
  int countdown_ = 1;
};

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "machine/comet_machine.h"

// An interrupt request that a script raises as a click on the interrupt panel would:
// SetRequest (Line, 1) once AfterSteps instructions have executed.
struct TRequestAt {
  int Line = 0;
  std::uint64_t AfterSteps = 0;
  friend bool operator==(const TRequestAt&, const TRequestAt&) = default;
};

// The scripted requests of one run, in step order (the given order within one step count).
class TRequestSchedule {
 public:
  explicit TRequestSchedule(std::vector<TRequestAt> requests);

  // Raises every request that is due after `steps` instructions.
  void RaiseDue(TCometMachine& machine, std::uint64_t steps);
  // The step count of the next request; the largest count when none is left.
  std::uint64_t NextStep() const;

 private:
  std::vector<TRequestAt> requests_;
  std::size_t next_ = 0;
};

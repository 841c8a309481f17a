#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/run_result.h"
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

// Watches an execution loop for the schedule alone: raises each request between two
// instructions, as a click on the interrupt panel does, and lets the loop run the instructions
// up to the next request in one go. What a run's end means is the derived class's business.
class TRequestWatch : public TRunObserver {
 public:
  TRequestWatch(TCometMachine& machine, std::vector<TRequestAt> requests)
      : machine_(machine), requests_(std::move(requests)) {}

  void BetweenInstructions(std::uint64_t steps) override { requests_.RaiseDue(machine_, steps); }
  std::uint64_t NextStepToWatch(std::uint64_t) override { return requests_.NextStep(); }
  void RunStopped(const TRunResult&) override {}

 protected:
  TCometMachine& Machine() const { return machine_; }

 private:
  TCometMachine& machine_;
  TRequestSchedule requests_;
};

#include "cli/run_watch.h"

TRunWatch::TRunWatch(TCometMachine& machine, std::vector<TRequestAt> requests,
                     std::optional<TMemoryRange> dump)
    : machine_(machine), requests_(std::move(requests)), dump_(dump) {}

void TRunWatch::BetweenInstructions(std::uint64_t steps) {
  requests_.RaiseDue(machine_, steps);
}

std::uint64_t TRunWatch::NextStepToWatch(std::uint64_t) {
  return requests_.NextStep();
}

void TRunWatch::RunStopped(const TRunResult& result) {
  result_ = result;
  state_ = CaptureMachineState(machine_, dump_);
}

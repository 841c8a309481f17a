#include "cli/run_watch.h"

#include <algorithm>
#include <limits>

TRunWatch::TRunWatch(TCometMachine& machine, std::vector<TRequestAt> requests,
                     std::optional<TMemoryRange> dump)
    : machine_(machine), requests_(std::move(requests)), dump_(dump) {
  std::stable_sort(
      requests_.begin(), requests_.end(),
      [](const TRequestAt& a, const TRequestAt& b) { return a.AfterSteps < b.AfterSteps; });
}

void TRunWatch::BetweenInstructions(std::uint64_t steps) {
  while (nextRequest_ < requests_.size() && requests_[nextRequest_].AfterSteps <= steps) {
    machine_.SetRequest(requests_[nextRequest_].Line, 1);
    ++nextRequest_;
  }
}

std::uint64_t TRunWatch::NextStepToWatch(std::uint64_t) {
  return nextRequest_ < requests_.size() ? requests_[nextRequest_].AfterSteps
                                         : std::numeric_limits<std::uint64_t>::max();
}

void TRunWatch::RunStopped(const TRunResult& result) {
  result_ = result;
  state_ = CaptureMachineState(machine_, dump_);
}

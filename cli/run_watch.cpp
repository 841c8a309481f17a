#include "cli/run_watch.h"

#include <algorithm>
#include <limits>

#include "cli/trace_line.h"

TRunWatch::TRunWatch(TCometMachine& machine, std::vector<TRequestAt> requests,
                     std::optional<TMemoryRange> dump)
    : machine_(machine), requests_(std::move(requests)), dump_(dump) {
  std::stable_sort(
      requests_.begin(), requests_.end(),
      [](const TRequestAt& a, const TRequestAt& b) { return a.AfterSteps < b.AfterSteps; });
}

void TRunWatch::TraceUpTo(std::uint64_t steps) {
  if (!trace_ || steps <= traced_) return;
  traced_ = steps;
  TWord before[kRegisterCount];
  std::vector<TWord> words;
  if (machine_.Journal() && machine_.Journal()->LastEntry(machine_, before, words))
    std::fprintf(trace_, "%s\n", TraceLine(machine_, before, words).c_str());
}

void TRunWatch::BetweenInstructions(std::uint64_t steps) {
  TraceUpTo(steps);
  while (nextRequest_ < requests_.size() && requests_[nextRequest_].AfterSteps <= steps) {
    machine_.SetRequest(requests_[nextRequest_].Line, 1);
    ++nextRequest_;
  }
}

std::uint64_t TRunWatch::NextStepToWatch(std::uint64_t steps) {
  if (trace_) return steps + 1;
  return nextRequest_ < requests_.size() ? requests_[nextRequest_].AfterSteps
                                         : std::numeric_limits<std::uint64_t>::max();
}

void TRunWatch::RunStopped(const TRunResult& result) {
  TraceUpTo(result.Steps);
  result_ = result;
  state_ = CaptureMachineState(machine_, dump_);
}

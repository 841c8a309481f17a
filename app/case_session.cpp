#include "app/case_session.h"

#include <algorithm>
#include <limits>

TCaseSession::TCaseSession(TCometMachine& machine, const TListingModel& listing,
                           TExerciseCase exerciseCase, TEnded ended)
    : machine_(machine),
      listing_(listing),
      case_(std::move(exerciseCase)),
      ended_(std::move(ended)),
      requests_(case_.Requests) {
  std::stable_sort(
      requests_.begin(), requests_.end(),
      [](const TRequestAt& a, const TRequestAt& b) { return a.AfterSteps < b.AfterSteps; });
}

std::string TCaseSession::ReadInputLine() {
  return input_ < case_.Input.size() ? case_.Input[input_++] : std::string();
}

TPortBits TCaseSession::PortInput(const TPortBits& bits) {
  return port_ < case_.PortInputs.size() ? case_.PortInputs[port_++] : bits;
}

bool TCaseSession::HasRoomFor(const std::string& line) const {
  return line.size() + 1 <= kCaseOutputCapacity - outputBytes_;
}

void TCaseSession::LineWritten(const std::string& line) {
  outputBytes_ += line.size() + 1;
  output_.push_back(line);
}

void TCaseSession::SteppedBack(bool external, int consoleLines) {
  for (int k = 0; k < consoleLines && !output_.empty(); ++k) {
    outputBytes_ -= output_.back().size() + 1;
    output_.pop_back();
  }
  if (!external) {
    if (steps_ > 0) --steps_;
    return;
  }
  // The case raises a request after the instruction its count names, right before the next
  // one, each as a change from outside: such a change undone at that count is the latest
  // request raised, when there is one, and the next run raises it again.
  if (raised_ > 0 && requests_[raised_ - 1].AfterSteps == steps_) --raised_;
}

std::uint64_t TCaseSession::StepsLeft() const {
  return case_.MaxSteps > steps_ ? case_.MaxSteps - steps_ : 0;
}

void TCaseSession::BetweenInstructions(std::uint64_t steps) {
  while (raised_ < requests_.size() && requests_[raised_].AfterSteps <= steps_ + steps) {
    machine_.SetRequest(requests_[raised_].Line, 1);
    ++raised_;
  }
}

std::uint64_t TCaseSession::NextStepToWatch(std::uint64_t steps) {
  if (raised_ == requests_.size()) return std::numeric_limits<std::uint64_t>::max();
  const std::uint64_t next = requests_[raised_].AfterSteps;
  return next > steps_ + steps ? next - steps_ : steps + 1;
}

void TCaseSession::RunStopped(const TRunResult& run) {
  steps_ += run.Steps;
  switch (run.Reason) {
    case TStopReason::StepLimit:
      if (steps_ < case_.MaxSteps) return;  // a limit of the front end, not the case's
      break;
    case TStopReason::Stop:
      if (!refused_) {
        over_ = true;  // the user stopped the run: there is nothing to judge
        return;
      }
      break;
    case TStopReason::Exit:
    case TStopReason::Exception: break;
    case TStopReason::Reset:
    case TStopReason::Initial:
    case TStopReason::Shutdown: over_ = true; return;
    case TStopReason::Breakpoint:
    case TStopReason::Cursor:
    case TStopReason::Trace:
    case TStopReason::Pause:
    case TStopReason::Watch: return;  // the run goes on with the next command
  }
  TRunResult whole = run;
  whole.Steps = steps_;
  result_ = JudgeCaseRun(case_, listing_, machine_, whole, output_, refused_);
  over_ = true;
}

void TCaseSession::Report() const {
  if (result_ && ended_) ended_(*result_);
}

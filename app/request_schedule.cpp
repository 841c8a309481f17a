/*
 * Sorts the requests once and then walks them with an index that only moves forward, so none is
 * raised twice.
 */
#include "app/request_schedule.h"

#include <algorithm>
#include <limits>

TRequestSchedule::TRequestSchedule(std::vector<TRequestAt> requests)
    : requests_(std::move(requests)) {
  std::stable_sort(
      requests_.begin(), requests_.end(),
      [](const TRequestAt& a, const TRequestAt& b) { return a.AfterSteps < b.AfterSteps; });
}

void TRequestSchedule::RaiseDue(TCometMachine& machine, std::uint64_t steps) {
  // Several requests may fall due in one call, also those whose step count has already been
  // passed.
  while (next_ < requests_.size() && requests_[next_].AfterSteps <= steps) {
    machine.SetRequest(requests_[next_].Line, 1);
    ++next_;
  }
}

std::uint64_t TRequestSchedule::NextStep() const {
  return next_ < requests_.size() ? requests_[next_].AfterSteps
                                  : std::numeric_limits<std::uint64_t>::max();
}

// The changes the windows have yet to show, and the traces that follow registers meanwhile.

#include "app/view_changes.h"

#include <algorithm>

#include "app/scroll_follow.h"

void TViewChanges::AddTrace(TRegisterTrace* trace) {
  if (std::find(traces_.begin(), traces_.end(), trace) == traces_.end()) traces_.push_back(trace);
}

void TViewChanges::RemoveTrace(TRegisterTrace* trace) {
  std::erase(traces_, trace);
}

void TViewChanges::Clear() {
  if (words_) rows_.fill(0);
  words_ = false;
  registers_ = 0;
  announced_ = false;
  for (TRegisterTrace* trace : traces_) trace->Follow().Reset();
}

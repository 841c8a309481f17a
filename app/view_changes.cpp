// The changes the windows have yet to show, and the traces that follow registers meanwhile.

#include "app/view_changes.h"

#include <algorithm>

#include "app/scroll_follow.h"

void TViewChanges::AddTrace(TRegisterTrace* trace) {
  if (std::find(traces_.begin(), traces_.end(), trace) != traces_.end()) return;
  traces_.push_back(trace);
  if (onTracesChanged_) onTracesChanged_();
}

void TViewChanges::RemoveTrace(TRegisterTrace* trace) {
  if (std::erase(traces_, trace) != 0 && onTracesChanged_) onTracesChanged_();
}

void TViewChanges::Clear() {
  if (words_) rows_.fill(0);
  words_ = false;
  registers_ = 0;
  announced_ = false;
  for (TRegisterTrace* trace : traces_) trace->Follow().Reset();
}

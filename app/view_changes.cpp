// The changes the windows have yet to show, and the traces that follow registers meanwhile.

#include "app/view_changes.h"

#include <algorithm>

#include "app/scroll_follow.h"

void TViewChanges::AddTrace(TRegisterTrace* trace) {
  if (std::find(traces_.begin(), traces_.end(), trace) != traces_.end()) return;
  traces_.push_back(trace);
  trace->SetOwner(this);
  RefreshFollow();
  if (onTracesChanged_) onTracesChanged_();
}

void TViewChanges::RemoveTrace(TRegisterTrace* trace) {
  if (std::erase(traces_, trace) == 0) return;
  trace->SetOwner(nullptr);
  RefreshFollow();
  if (onTracesChanged_) onTracesChanged_();
}

void TViewChanges::RefreshFollow() {
  TRegisterFollow follow;  // nothing reported yet
  follow.Grain.fill(TRegisterFollow::kNothing | 0xFFF0);  // the row
  for (const TRegisterTrace* trace : traces_) {
    const int r = trace->Register();
    follow.Registers |= 1u << r;
    if (!trace->ShowsWholeRows()) follow.Grain[r] = TRegisterFollow::kWordGrain;
  }
  follow_ = follow;
}

// Here rather than in scroll_follow.h: it tells the changes that hold the trace.
void TRegisterTrace::SetVisible(int rows, int columns) {
  if (rows == rows_ && columns == columns_) return;
  rows_ = rows;
  columns_ = columns;
  // A report of the same word moves the grid again after its size changed.
  if (owner_) owner_->RefreshFollow();
}

void TViewChanges::Clear() {
  if (words_) rows_.fill(0);
  words_ = false;
  registers_ = 0;
  announced_ = false;
  for (TRegisterTrace* trace : traces_) trace->Follow().Reset();
  follow_.Forget();  // a report after the reset moves the grid again
}

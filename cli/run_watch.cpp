#include "cli/run_watch.h"

#include "cli/trace_line.h"

void TRunWatch::TraceUpTo(std::uint64_t steps) {
  if (!trace_ || steps <= traced_) return;
  traced_ = steps;
  TWord before[kRegisterCount];
  std::vector<TWord> words;
  TMachineJournal* journal = Machine().Journal();
  if (!journal) return;
  if (journal->LastEntry(Machine(), before, words))
    std::fprintf(trace_, "%s\n", TraceLine(Machine(), before, words).c_str());
  // Only the newest entry is ever read, and nothing steps back: the older ones go, so that a
  // long traced run keeps no history of its own.
  if (journal->Entries() >= kTraceEntriesKept) journal->Clear();
}

void TRunWatch::BetweenInstructions(std::uint64_t steps) {
  TraceUpTo(steps);
  TRequestWatch::BetweenInstructions(steps);
}

// With --trace every instruction is looked at; otherwise only the next request's step.
std::uint64_t TRunWatch::NextStepToWatch(std::uint64_t steps) {
  return trace_ ? steps + 1 : TRequestWatch::NextStepToWatch(steps);
}

void TRunWatch::RunStopped(const TRunResult& result) {
  TraceUpTo(result.Steps);
  // Copied here because the end-of-run reset comes later.
  result_ = result;
  state_ = CaptureMachineState(Machine(), dump_);
}

// What recording for step back costs, with the real windows offscreen as the program has them:
//
//   BM_RecordedFastRun      fast runs of 10 million instructions, one without the journal and
//                           one with it, in turns: the history goes on from one recorded run to
//                           the next, as in a session;
//   BM_FirstRecordedRun     the same pairs, each recorded run the first of a new history (the
//                           journal's memory given back before it, so that it writes into fresh
//                           pages as the first run after start does);
//   BM_StepBackLatency/K/H  after a fast run of H instructions: one step back (K = 0), the step
//                           back after it (K = 1), back to the breakpoint on the loop's first
//                           line (K = 2), in milliseconds. H is 10 million, and the history near
//                           it whose newest stretch after a copy is the longest (the worst case:
//                           the first step back runs a whole stretch again).
//
// The first two report the time of the recorded run over that of the unrecorded one next to it
// (ratio_median, ratio_min, ratio_max over the pairs): the machine is shared with other work, so
// only a ratio of neighbours counts. 1.0 = recording costs nothing.

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "app/app_manager.h"
#include "bench/bench_ide.h"
#include "bench/timing_report.h"

namespace {

constexpr std::uint64_t kInstructions = 10'000'000;

// Loops for ever with a store, a call and a push and pop each round.
const TSourceLines kLoop = {
    "LOOPS  START",            //
    "       LEA   GR1,0",      // 0
    "LOOP   LEA   GR1,1,GR1",  // 2: the breakpoint's line
    "       ST    GR1,DATA",
    "       ADD   GR2,DATA",
    "       CALL  SUB",
    "       JMP   LOOP",
    "SUB    PUSH  0,GR1",
    "       POP   GR3",
    "       RET",
    "DATA   DS    1",
    "       END",
};
constexpr TWord kLoopAddress = 2;

double Seconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

// A fast run of kInstructions from where the program stands; its time in seconds.
double FastRun(TIde& ide, benchmark::State& state) {
  const auto start = std::chrono::steady_clock::now();
  ide.Manager().RunCommand(TRunState::rsFastRun);
  const double time = Seconds(std::chrono::steady_clock::now() - start);
  if (ide.Manager().LastRunResult().Reason != TStopReason::StepLimit)
    state.SkipWithError("the run did not stop at its step limit");
  return time;
}

void ReportRatios(benchmark::State& state, std::vector<double> ratios) {
  if (ratios.empty()) return;
  std::sort(ratios.begin(), ratios.end());
  state.counters["ratio_median"] = ratios[ratios.size() / 2];
  state.counters["ratio_min"] = ratios.front();
  state.counters["ratio_max"] = ratios.back();
}

// The journal switched without being cleared: the history goes on where it stood.
void AttachJournal(TIde& ide, bool on) {
  TAppManager& manager = ide.Manager();
  manager.Machine().AttachJournal(on ? const_cast<TMachineJournal*>(&manager.Journal()) : nullptr);
}

void TimeRecordedRuns(benchmark::State& state, bool freshHistory) {
  TIde ide(kLoop);
  if (!ide.Ready()) {
    state.SkipWithError("the program did not assemble");
    return;
  }
  ide.Manager().SetStepLimit(kInstructions);
  std::vector<double> ratios;
  std::size_t bytes = 0;
  for (auto _ : state) {
    AttachJournal(ide, false);
    const double bare = FastRun(ide, state);
    if (freshHistory) {
      ide.Manager().SetJournalEnabled(true);  // a new history: the old one's memory given back
    } else {
      AttachJournal(ide, true);
    }
    const double recorded = FastRun(ide, state);
    bytes = ide.Manager().Journal().BytesInUse();
    ratios.push_back(recorded / bare);
  }
  ReportRatios(state, ratios);
  state.counters["journal_MiB"] = static_cast<double>(bytes) / (1 << 20);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * 2 * kInstructions));
}

void BM_RecordedFastRun(benchmark::State& state) {
  TimeRecordedRuns(state, false);
}
BENCHMARK(BM_RecordedFastRun)->Iterations(11)->Unit(benchmark::kMillisecond);

void BM_FirstRecordedRun(benchmark::State& state) {
  TimeRecordedRuns(state, true);
}
BENCHMARK(BM_FirstRecordedRun)->Iterations(11)->Unit(benchmark::kMillisecond);

void BM_StepBackLatency(benchmark::State& state) {
  TIde ide(kLoop);
  if (!ide.Ready()) {
    state.SkipWithError("the program did not assemble");
    return;
  }
  TAppManager& manager = ide.Manager();
  const int loopLine = manager.LineOfAddress(kLoopAddress);
  for (auto _ : state) {
    // A new history of exactly kInstructions, without the breakpoint, which would make the
    // fast run go one instruction at a time.
    manager.SetBreakpoint(loopLine, false);
    manager.RunCommand(TRunState::rsReady);
    const auto history = static_cast<std::uint64_t>(state.range(1));
    manager.SetStepLimit(history);
    manager.RunCommand(TRunState::rsFastRun);
    if (manager.Journal().Entries() < history) {
      state.SkipWithError("the history is shorter than the run");
      break;
    }
    if (state.range(0) == 1) manager.StepBackCommand();
    if (state.range(0) == 2) manager.SetBreakpoint(loopLine, true);
    const auto start = std::chrono::steady_clock::now();
    const bool done =
        state.range(0) == 2 ? manager.BackToBreakpointCommand() : manager.StepBackCommand();
    state.SetIterationTime(Seconds(std::chrono::steady_clock::now() - start));
    if (!done || (state.range(0) == 2 && manager.Machine().GetPC() != kLoopAddress)) {
      state.SkipWithError("the step back did not arrive");
      break;
    }
  }
}
// The run's first kEntriesBeforeSnapshot instructions are entries; the copies follow.
constexpr std::uint64_t kLongestStretch =
    TMachineJournal::kEntriesBeforeSnapshot +
    kInstructions / TMachineJournal::kSnapshotInterval * TMachineJournal::kSnapshotInterval - 1;
BENCHMARK(BM_StepBackLatency)
    ->ArgsProduct({{0, 1, 2}, {kInstructions, kLongestStretch}})
    ->Iterations(7)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  return RunBenchmarksWithRatios(argc, argv, [](const TTimingReporter&) {
    std::printf(
        "recorded / unrecorded fast run: ratio_median of BM_RecordedFastRun and "
        "BM_FirstRecordedRun (target: at most 1.1); step back at 10 M instructions: "
        "BM_StepBackLatency (target: within 50 ms)\n");
  });
}

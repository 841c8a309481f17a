// The paced Run against its set pace, in wall-clock time: each iteration runs a fifth of a
// second's worth of instructions of an endless program (pace / 5 periods, so one instruction
// more: the first runs at once) through the application manager, with an event pump that sleeps
// until each deadline as Qt's event wait does when no event comes. The counter pace_ratio is the
// achieved rate over the set one (1.0 = exact); the CPU time shows that the wait sleeps instead of
// spinning.

#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include "app/app_manager.h"
#include "bench/timing_report.h"

namespace {

// LEA GR1,1,GR1; JMP 0.
const std::vector<TWord> kLoop = {0x1211, 0x0001, 0x6400, 0x0000};

class TSleepingPump : public TEventPump {
 public:
  void ProcessEvents() override {}
  void ProcessEventsUntil(std::chrono::steady_clock::time_point deadline) override {
    std::this_thread::sleep_until(deadline);
  }
};

void BM_PacedRun(benchmark::State& state) {
  const auto pace = static_cast<unsigned>(state.range(0));
  const std::uint64_t periods = pace / 5;
  TSleepingPump pump;
  TFrontEnd frontEnd;
  frontEnd.eventPump = &pump;
  TAppManager manager(std::nullopt, std::move(frontEnd));
  manager.SetRunPace(pace);
  manager.SetStepLimit(periods + 1);
  for (std::size_t i = 0; i < kLoop.size(); ++i)
    manager.Machine().WriteWord(static_cast<TWord>(i), kLoop[i]);
  manager.ResetProgram();
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    manager.RunCommand(TRunState::rsRun);  // runs until the step limit, then pauses
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (manager.LastRunResult().Reason != TStopReason::StepLimit) {
      state.SkipWithError("the run stopped before its step limit");
      break;
    }
  }
  const double achieved = static_cast<double>(state.iterations() * periods) / seconds;
  state.counters["instructions_per_s"] = achieved;
  state.counters["pace_ratio"] = achieved / pace;
}
BENCHMARK(BM_PacedRun)
    ->Arg(5)
    ->Arg(50)
    ->Arg(500)
    ->Arg(1000)
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

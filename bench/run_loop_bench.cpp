// Fast run through the application manager's execution loop against the bare instruction cycle,
// over the same endless program, in one run. The loop adds its stop checks after every
// instruction and an event pass once a time slice. The ratios printed at the end are times per
// instruction, bare over loop (1.0 = the loop costs nothing); with --benchmark_repetitions the
// median of each counts.

#include <cstdint>
#include <utility>
#include <vector>

#include "app/app_manager.h"
#include "bench/timing_report.h"
#include "machine/comet_machine.h"
#include "machine/machine_host.h"

namespace {

// Long enough that a run spans several time slices, so the event passes are part of the cost.
constexpr std::uint64_t kInstructionsPerIteration = 10'000'000;

// LEA GR1,1,GR1; ST GR1,100; ADD GR2,100; JMP 0 — a counter that stores and reads memory.
const std::vector<TWord> kLoop = {0x1211, 0x0001, 0x1110, 0x0064, 0x2020, 0x0064, 0x6400, 0x0000};

void Load(TCometMachine& machine) {
  for (std::size_t i = 0; i < kLoop.size(); ++i) machine.WriteWord(static_cast<TWord>(i), kLoop[i]);
}

void BM_BareInstructionCycle(benchmark::State& state) {
  TNullMachineHost host;
  TCometMachine machine(host);
  Load(machine);
  machine.ResetMachine(0);
  for (auto _ : state) {
    for (std::uint64_t i = 0; i < kInstructionsPerIteration; ++i) machine.ExecuteInstruction();
  }
  state.SetItemsProcessed(state.iterations() * kInstructionsPerIteration);
}
BENCHMARK(BM_BareInstructionCycle)->Unit(benchmark::kMillisecond);

// The same cycle with the application manager as the host, without any window: what every
// instruction costs before the execution loop adds anything.
void BM_BareCycleManagerHost(benchmark::State& state) {
  TAppManager manager(std::nullopt);
  Load(manager.Machine());
  manager.ResetProgram();
  TCometMachine& machine = manager.Machine();
  for (auto _ : state) {
    for (std::uint64_t i = 0; i < kInstructionsPerIteration; ++i) machine.ExecuteInstruction();
  }
  state.SetItemsProcessed(state.iterations() * kInstructionsPerIteration);
}
BENCHMARK(BM_BareCycleManagerHost)->Unit(benchmark::kMillisecond);

// Does nothing: the cost measured is that of deciding when a pass is due.
class TIdlePump : public TEventPump {
 public:
  std::uint64_t Passes = 0;
  void ProcessEvents() override { ++Passes; }
};

void BM_FastRunLoop(benchmark::State& state) {
  TIdlePump pump;
  TFrontEnd frontEnd;
  frontEnd.eventPump = &pump;
  TAppManager manager(std::nullopt, std::move(frontEnd));
  manager.SetStepLimit(kInstructionsPerIteration);
  Load(manager.Machine());
  manager.ResetProgram();  // ready at entry 0, as after an assembly
  for (auto _ : state) {
    manager.RunCommand(TRunState::rsFastRun);  // runs until the step limit, then pauses
    if (manager.LastRunResult().Reason != TStopReason::StepLimit) {
      state.SkipWithError("the run stopped before its step limit");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * kInstructionsPerIteration);
  state.counters["event_passes_per_s"] =
      benchmark::Counter(static_cast<double>(pump.Passes), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FastRunLoop)->Unit(benchmark::kMillisecond);

}  // namespace

// Every benchmark here executes the same number of instructions per iteration, so the time
// ratio bare / loop is the loop's speed relative to the bare cycle.
int main(int argc, char** argv) {
  return RunBenchmarksWithRatios(argc, argv, [](const TTimingReporter& report) {
    // The loop's own cost: the same machine and host, stepped bare and through the loop.
    report.PrintRatio("fast run loop speed / bare cycle, same host (target: at least 0.7)",
                      "BM_BareCycleManagerHost", "BM_FastRunLoop");
    report.PrintRatio("fast run loop speed / bare cycle with the null host",
                      "BM_BareInstructionCycle", "BM_FastRunLoop");
    report.PrintRatio("manager host speed / null host, bare cycle", "BM_BareInstructionCycle",
                      "BM_BareCycleManagerHost");
  });
}

#pragma once

#include <cstdio>
#include <optional>
#include <vector>

#include "app/run_result.h"
#include "cli/cli_options.h"
#include "cli/machine_state.h"
#include "machine/comet_machine.h"

// Watches one execution loop: raises the --request interrupts between two instructions, as a
// click on the interrupt panel does, and keeps the machine state of the moment the loop stops,
// before the end-of-run reset.
class TRunWatch : public TRunObserver {
 public:
  TRunWatch(TCometMachine& machine, std::vector<TRequestAt> requests,
            std::optional<TMemoryRange> dump);
  // --trace: after every instruction, its line (cli/trace_line.h) from the machine's journal.
  void SetTrace(std::FILE* trace) { trace_ = trace; }

  void BetweenInstructions(std::uint64_t steps) override;
  // The step of the next request: the loop runs the instructions before it in one go.
  std::uint64_t NextStepToWatch(std::uint64_t steps) override;
  void RunStopped(const TRunResult& result) override;

  // Set once the loop has stopped.
  const std::optional<TRunResult>& Result() const { return result_; }
  const TMachineState& StateAtStop() const { return state_; }

 private:
  TCometMachine& machine_;
  std::vector<TRequestAt> requests_;  // by step count, command-line order within one count
  std::size_t nextRequest_ = 0;
  std::optional<TMemoryRange> dump_;
  std::optional<TRunResult> result_;
  TMachineState state_;
  std::FILE* trace_ = nullptr;
  std::uint64_t traced_ = 0;

  void TraceUpTo(std::uint64_t steps);
};

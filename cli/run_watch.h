#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

#include "app/request_schedule.h"
#include "app/run_result.h"
#include "cli/cli_options.h"
#include "cli/machine_state.h"
#include "machine/comet_machine.h"

// Watches one execution loop: raises the --request interrupts between two instructions, as a
// click on the interrupt panel does, and keeps the machine state of the moment the loop stops,
// before the end-of-run reset.
class TRunWatch : public TRequestWatch {
 public:
  TRunWatch(TCometMachine& machine, std::vector<TRequestAt> requests,
            std::optional<TMemoryRange> dump)
      : TRequestWatch(machine, std::move(requests)), dump_(dump) {}
  // --trace: after every instruction, its line (cli/trace_line.h) from the machine's journal,
  // which holds at most the last kTraceEntriesKept instructions.
  void SetTrace(std::FILE* trace) { trace_ = trace; }
  static constexpr std::uint64_t kTraceEntriesKept = 4096;

  void BetweenInstructions(std::uint64_t steps) override;
  std::uint64_t NextStepToWatch(std::uint64_t steps) override;

  void RunStopped(const TRunResult& result) override;

  // Set once the loop has stopped.
  const std::optional<TRunResult>& Result() const { return result_; }
  const TMachineState& StateAtStop() const { return state_; }

 private:
  std::optional<TMemoryRange> dump_;
  std::optional<TRunResult> result_;
  TMachineState state_;
  std::FILE* trace_ = nullptr;
  std::uint64_t traced_ = 0;

  void TraceUpTo(std::uint64_t steps);
};

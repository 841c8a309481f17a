#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "machine/watch_set.h"

// Why the execution loop stopped.
enum class TStopReason {
  Exit,        // EXIT set the end flag
  Exception,   // the instruction step raised an exception (an undefined operation code)
  Breakpoint,  // PC reached a line with a breakpoint
  Cursor,      // run to cursor: PC reached the cursor line
  Trace,       // the state is trace: one instruction per command
  Pause,       // a pause command
  Stop,        // a stop command, or the console could take no more output
  Reset,       // a command made the program ready again (assemble, reset)
  Initial,     // a command set the initial state
  StepLimit,   // the front end's step limit was reached
  Shutdown,    // the application is shutting down
  Watch,       // an instruction wrote (or read) a watched word
};

// A short English name for logs and machine-readable output ("exit", "breakpoint", ...).
std::string_view StopReasonName(TStopReason reason);

// What the last execution loop did.
struct TRunResult {
  TStopReason Reason = TStopReason::Exit;
  std::uint64_t Steps = 0;  // instructions that completed
  std::string Message;      // the exception's text for TStopReason::Exception
  TWatchSet::THit Watch;    // for TStopReason::Watch: the word, its values, the instruction
};

// A front end without an event loop (kobune-cli) watches a run through this. The IDE leaves it
// unset, and the loop then pays nothing for it.
class TRunObserver {
 public:
  virtual ~TRunObserver() = default;
  // Between two instructions, after `steps` instructions, when the loop goes on: before the
  // first instruction (steps = 0) and after every instruction that stopped nothing and that
  // NextStepToWatch asked for. Commands
  // given here (a pause, a stop, an interrupt request) act before the next instruction.
  virtual void BetweenInstructions(std::uint64_t steps) = 0;
  // The step count after `steps` at which the observer wants BetweenInstructions next; the loop
  // calls it only there (and at steps = 0), so that it can run the instructions in between in
  // one go. Every step by default.
  virtual std::uint64_t NextStepToWatch(std::uint64_t steps) { return steps + 1; }
  // The loop has stopped; the machine is as the last instruction left it, before the
  // end-of-run reset.
  virtual void RunStopped(const TRunResult& result) = 0;
};

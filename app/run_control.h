#pragma once

#include "app/run_state.h"

// Run control as the windows other than the main window reach it: the run commands of the pop-up
// menus, the code viewer's breakpoint key, and the row its next-instruction mark goes on. The
// application manager carries them out (run_control.cpp).
class TRunControl {
 public:
  // Every run command goes through here (Assemble from the menu is rsReady, Stop rsEnded).
  // During a run a command only sets the state, and the loop reacts after its instruction:
  // trace, pause and stop end it as usual, and a command that leaves no run in progress
  // (Assemble, Reset, the initial state) ends it too, keeping the state that command set.
  virtual void RunCommand(TRunState command) = 0;
  // The code viewer's breakpoint command: toggles the flag of its cursor line.
  virtual void BreakpointCommand() = 0;
  // The code viewer's conditional-breakpoint command: asks for the condition of the cursor
  // line's breakpoint (the empty text takes it away) and sets the breakpoint with it.
  virtual void BreakpointConditionCommand() {}
  // The code viewer row of the instruction at PC, 0 if none.
  virtual int NextInstructionLine() const = 0;

 protected:
  ~TRunControl() = default;
};

/*
 * Gives each stop reason a fixed word as a view of a string literal, so the result stays valid for
 * the whole run of the program.
 */
#include "app/run_result.h"

std::string_view StopReasonName(TStopReason reason) {
  switch (reason) {
    case TStopReason::Exit: return "exit";
    case TStopReason::Exception: return "exception";
    case TStopReason::Breakpoint: return "breakpoint";
    case TStopReason::Cursor: return "cursor";
    case TStopReason::Trace: return "trace";
    case TStopReason::Pause: return "pause";
    case TStopReason::Stop: return "stop";
    case TStopReason::Reset: return "reset";
    case TStopReason::Initial: return "initial";
    case TStopReason::StepLimit: return "step-limit";
    case TStopReason::Shutdown: return "shutdown";
    case TStopReason::Watch: return "watch";
  }
  // Only a value outside the enumerators gets here, and its name is empty.
  return {};
}

/*
 * Reduces the run loop's many stop reasons to the four that a run without windows can report, and
 * gives each its text.
 */
#include "app/headless_stop.h"

std::optional<THeadlessStop> HeadlessStopOf(const TRunResult& result, bool outputRefused) {
  switch (result.Reason) {
    case TStopReason::Exit: return THeadlessStop::kExit;
    case TStopReason::Exception: return THeadlessStop::kBadOpcode;
    case TStopReason::StepLimit: return THeadlessStop::kStepLimit;
    // A stop command has a name here only when the console refused output; otherwise it leaves the
    // switch for the empty result.
    case TStopReason::Stop:
      if (outputRefused) return THeadlessStop::kOutputFull;
      break;
    case TStopReason::Watch:  // kobune-cli run tells it apart itself
    case TStopReason::Breakpoint:
    case TStopReason::Cursor:
    case TStopReason::Trace:
    case TStopReason::Pause:
    case TStopReason::Reset:
    case TStopReason::Initial:
    case TStopReason::Shutdown: break;
  }
  return std::nullopt;
}

std::string_view HeadlessStopName(THeadlessStop stop) {
  switch (stop) {
    case THeadlessStop::kExit: return "exit";
    case THeadlessStop::kBadOpcode: return "bad-opcode";
    case THeadlessStop::kStepLimit: return "step-limit";
    case THeadlessStop::kOutputFull: return "output-full";
  }
  return "";
}

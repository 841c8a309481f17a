// The execution loop: one instruction, then (once a time slice has passed) one pass of the
// event pump, then every stop check, until a check stops the run.

#include "app/app_manager.h"
#include "app/app_texts.h"

namespace {

constexpr int kNoLine = -1;

}  // namespace

void TAppManager::RunLoop() {
  using enum TRunState;
  TRunResult result;
  try {
    // Row 0 is no line, so an unselected cursor must not stop at addresses without one.
    const int cursorLine =
        codeViewer_ && codeViewer_->CursorLine() > 0 ? codeViewer_->CursorLine() : kNoLine;
    if (codeViewer_) codeViewer_->MarkLine(LineOfAddress(machine_.GetPC()));
    result.Reason = ExecuteUntilStop(cursorLine, result.Steps);
    if (codeViewer_) {
      const int line = LineOfAddress(machine_.GetPC());
      codeViewer_->MarkLine(line);
      codeViewer_->BringLineIntoView(line);
    }
  } catch (const std::exception& error) {
    result.Reason = TStopReason::Exception;
    result.Message = error.what();
    SetRunState(rsEnded);
    if (prompts_) {
      prompts_->MessageBox(std::string(kAppTitle),
                           std::string(kRuntimeExceptionPrefix) + error.what(), TMessageIcon::None);
    }
  }
  lastRunResult_ = result;
  if (runObserver_) runObserver_->RunStopped(result);

  // A command that made the program ready or initial again ends the run as well (see
  // StopByState); it keeps the state it asked for.
  if (runState_ == rsInitial) return;
  if ((machine_.GetFR() & kFlagEnd) != 0 || runState_ == rsEnded) {
    SetRunState(rsEnded);
  } else if (runState_ != rsReady) {
    SetRunState(rsPaused);
  }
  if (runState_ == rsEnded || runState_ == rsReady) ResetProgram();
}

TStopReason TAppManager::ExecuteUntilStop(int cursorLine, std::uint64_t& steps) {
  if (stepLimit_ == 0) return TStopReason::StepLimit;
  if (runObserver_) {
    runObserver_->BetweenInstructions(0);
    if (const auto stop = StopByState()) return *stop;
  }
  TEventSlice slice(eventSlice_, clock_);
  for (;;) {
    machine_.ExecuteInstruction();
    ++steps;
    if (eventPump_ && slice.Due()) {
      eventPump_->ProcessEvents();
      slice.Pumped();
    }
    if (const auto stop = StopAfterInstruction(cursorLine)) return *stop;
    if (steps == stepLimit_) return TStopReason::StepLimit;
    if (runObserver_) {
      runObserver_->BetweenInstructions(steps);
      if (const auto stop = StopAfterInstruction(cursorLine)) return *stop;
    }
  }
}

std::optional<TStopReason> TAppManager::StopAfterInstruction(int cursorLine) const {
  // The line of PC is needed only for the cursor and the breakpoints.
  if (runState_ == TRunState::rsToCursor || codeViewer_) {
    const int line = LineOfAddress(machine_.GetPC());
    if (runState_ == TRunState::rsToCursor && line == cursorLine) return TStopReason::Cursor;
    if (IsBreakpoint(line)) return TStopReason::Breakpoint;
  }
  if ((machine_.GetFR() & kFlagEnd) != 0) return TStopReason::Exit;
  return StopByState();
}

std::optional<TStopReason> TAppManager::StopByState() const {
  switch (runState_) {
    case TRunState::rsTrace: return TStopReason::Trace;
    case TRunState::rsPaused: return TStopReason::Pause;
    case TRunState::rsEnded: return TStopReason::Stop;
    // Assemble or Reset during a run, or the initial state: the run the loop was making is
    // over. Going on would leave a program running that Pause and Stop no longer reach.
    case TRunState::rsReady: return TStopReason::Reset;
    case TRunState::rsInitial: return TStopReason::Initial;
    case TRunState::rsFastRun:
    case TRunState::rsRun:
    case TRunState::rsToCursor: break;
  }
  if (shuttingDown_) return TStopReason::Shutdown;
  return std::nullopt;
}

// The execution loop: instructions, then (once a time slice has passed) one pass of the event
// pump, then every stop check, until a check stops the run.

#include <algorithm>

#include "app/app_texts.h"
#include "app/case_session.h"
#include "app/run_engine.h"

namespace {

constexpr int kNoLine = -1;

}  // namespace

void TRunEngine::RunLoop() {
  using enum TRunState;
  // A run after the end of a program starts a new history.
  if (historyEnded_) {
    journal_.Clear();
    historyEnded_ = false;
  }
  TRunResult result;
  const TCaseSession* prepared = host_.PreparedCase();
  stepLimit_ = prepared ? std::min(stepLimitSet_, prepared->StepsLeft()) : stepLimitSet_;
  try {
    // Row 0 is no line, so an unselected cursor must not stop at addresses without one.
    TCodeViewerView* viewer = links_.CodeViewer();
    const int cursorLine = viewer && viewer->CursorLine() > 0 ? viewer->CursorLine() : kNoLine;
    if (viewer) viewer->MarkLine(NextInstructionLine());
    if (TRegisterView* registers = links_.RegisterWindow()) registers->BeginChangeMarking();
    for (TMemoryViewerView* memoryViewer : links_.MemoryViewers())
      if (memoryViewer) memoryViewer->BeginChangeMarking();
    result.Reason = ExecuteUntilStop(cursorLine, result.Steps);
    host_.ShowChanges();
    if (result.Reason == TStopReason::Watch) result.Watch = watch_.LastHit;
    // The events of the run may have closed the viewer.
    viewer = links_.CodeViewer();
    if (viewer) {
      // A watchpoint marks the instruction that touched the word, a breakpoint the next one.
      const int line = result.Reason == TStopReason::Watch ? LineOfAddress(result.Watch.PC)
                                                           : NextInstructionLine();
      viewer->MarkLine(line);
      viewer->BringLineIntoView(line);
    }
  } catch (const std::exception& error) {
    result.Reason = TStopReason::Exception;
    result.Message = error.what();
    SetRunState(rsEnded);  // shows the changes first
    if (TPrompts* prompts = host_.Prompts()) {
      prompts->MessageBox(std::string(kAppTitle),
                          InterfaceText("AppTexts", kRuntimeExceptionPrefix) + error.what(),
                          TMessageIcon::None);
    }
  }
  lastRunResult_ = result;
  if (TRunObserver* observer = host_.RunObserver()) observer->RunStopped(result);

  // A command that made the program ready or initial again ends the run as well (see
  // StoppedByState); it keeps the state it asked for.
  if (runState_ == rsInitial) return;
  if ((machine_.GetFR() & kFlagEnd) != 0 || runState_ == rsEnded) {
    SetRunState(rsEnded);
  } else if (runState_ != rsReady) {
    SetRunState(rsPaused);
  }
  if (runState_ == rsEnded) {
    ResetAfterEnd();
  } else if (runState_ == rsReady) {
    ResetProgram();
  }
  // Set last: entering the paused state stops the elapsed-time display, which owns the text.
  if (result.Reason == TStopReason::Watch && runState_ == rsPaused)
    links_.SetStatusText(WatchStopText(result.Watch));
  // A prepared case's run paused by its step limit is over as well.
  if (host_.PreparedCase() && host_.PreparedCase()->Over()) host_.EndCase();
}

[[gnu::always_inline]] inline bool TRunEngine::StoppedByState(TStopReason& reason) const {
  // The states in which a loop goes on come first: a jump table here would cost an indirect
  // branch after every instruction.
  const TRunState state = runState_;
  if (state == TRunState::rsFastRun || state == TRunState::rsRun || state == TRunState::rsToCursor)
      [[likely]] {
    if (!shuttingDown_) return false;
    reason = TStopReason::Shutdown;
    return true;
  }
  switch (state) {
    case TRunState::rsTrace: reason = TStopReason::Trace; break;
    case TRunState::rsPaused: reason = TStopReason::Pause; break;
    case TRunState::rsEnded: reason = TStopReason::Stop; break;
    // Assemble or Reset during a run, or the initial state: the run the loop was making is
    // over. Going on would leave a program running that Pause and Stop no longer reach.
    case TRunState::rsReady: reason = TStopReason::Reset; break;
    case TRunState::rsInitial: reason = TStopReason::Initial; break;
    case TRunState::rsFastRun:
    case TRunState::rsRun:
    case TRunState::rsToCursor: break;  // handled above
  }
  return true;
}

// The checks return their answer through a flag and a reference: they run after every
// instruction, and a returned std::optional costs more there than the checks themselves.
[[gnu::always_inline]] inline bool TRunEngine::StoppedAfterInstruction(int cursorLine,
                                                                       TStopReason& reason) const {
  // The line of PC is needed only for the cursor and the breakpoints.
  if (runState_ == TRunState::rsToCursor || breakpointsSet_ > 0) {
    const int line = LineOfAddress(machine_.GetPC());
    if (runState_ == TRunState::rsToCursor && line == cursorLine) {
      reason = TStopReason::Cursor;
      return true;
    }
    if (IsBreakpoint(line) && BreakpointConditionHolds(line)) {
      reason = TStopReason::Breakpoint;
      return true;
    }
  }
  if ((machine_.GetFR() & kFlagEnd) != 0) {
    reason = TStopReason::Exit;
    return true;
  }
  return StoppedByState(reason);
}

// The machine runs as many instructions in one go as no check can stop: up to the step limit,
// the observer's next step, the event slice's next question, and one while the state (trace,
// run to cursor) or a breakpoint can stop the run after any instruction. It ends a run of its own
// right after EXIT and after every instruction that reaches the host for more than store and
// register notifications (console, port, masks, requests), which is where a command can change the
// run state. So every check still happens after every instruction that could trigger it.
TStopReason TRunEngine::ExecuteUntilStop(int cursorLine, std::uint64_t& steps) {
  TStopReason reason = TStopReason::StepLimit;
  if (stepLimit_ == 0) return reason;
  std::uint64_t watch = kNoStepLimit;  // the observer's next step
  TEventPump* const eventPump = host_.EventPump();
  if (TRunObserver* runObserver = host_.RunObserver()) {
    // A command the observer gives stops the run before its first instruction; the state the
    // run began in (trace) does not.
    const TRunState state = runState_;
    runObserver->BetweenInstructions(0);
    if (runState_ != state && StoppedByState(reason)) return reason;
    watch = std::max<std::uint64_t>(runObserver->NextStepToWatch(0), 1);
  }
  TEventSlice slice(eventSlice_, host_.Clock());
  TRunPacer pacer(host_.Clock());
  std::uint64_t done = 0;
  try {
    for (;;) {
      std::uint64_t until = std::min(stepLimit_, watch);
      if ((runState_ != TRunState::rsFastRun && runState_ != TRunState::rsRun) ||
          breakpointsSet_ > 0 || Paced()) {
        until = done + 1;  // trace, the cursor line, a breakpoint, the pace: one at a time
      } else if (eventPump) {
        until = std::min<std::uint64_t>(until, done + slice.InstructionsBeforeAsking());
      }
      const std::uint64_t before = done;
      machine_.ExecuteInstructions(done, until);
      if (watch_.Hit && machine_.WatchSet()) [[unlikely]] {
        reason = TStopReason::Watch;
        break;
      }
      if (eventPump && slice.Due(static_cast<int>(done - before))) {
        eventPump->ProcessEvents();
        slice.Pumped();
      }
      if (StoppedAfterInstruction(cursorLine, reason)) break;
      if (done == stepLimit_) {
        reason = TStopReason::StepLimit;
        break;
      }
      if (done == watch && host_.RunObserver()) {
        host_.RunObserver()->BetweenInstructions(done);
        if (StoppedAfterInstruction(cursorLine, reason)) break;
        watch = std::max(host_.RunObserver()->NextStepToWatch(done), done + 1);
      }
      if (Paced()) {
        WaitForPace(pacer);
        if (StoppedByState(reason)) break;
      }
    }
  } catch (...) {
    steps = done;
    throw;
  }
  steps = done;
  return reason;
}

// Run control: entering a run state, the command dispatcher, the program reset and the
// breakpoint flags.

#include "app/app_texts.h"
#include "app/run_engine.h"
#include "assembler/operation_table.h"

void TRunEngine::SetRunState(TRunState state) {
  // What the run has changed so far shows before anything else happens: the windows are exact
  // whenever a run stops, and the viewers that a fast run hides have shown all of it.
  host_.ShowChanges();
  if (state != TRunState::rsInitial) {
    TMainWindowView* main = links_.MainWindow();
    if (main && !main->StopCommandEnabled()) main->EnableRunCommands();
    if (links_.CodeViewer()) links_.CodeViewer()->AttachPopupMenu();
  }
  if (state == TRunState::rsFastRun) {
    HideViewersForFastRun();
  } else {
    RestoreViewersAfterFastRun();
  }
  if (links_.CodeViewer()) links_.CodeViewer()->SetRunModeText(std::string(RunStateText(state)));
  // Another text in the editor: the history of the program in memory is no longer its own.
  if (state == TRunState::rsInitial) {
    journal_.Clear();
    historyEnded_ = false;
  }
  if (state == TRunState::rsEnded && IsRunInProgress(runState_) && host_.Prompts()) {
    host_.Prompts()->Information(InterfaceText("AppTexts", kRunEndedText));
  }
  if (links_.MainWindow()) {
    if (state == TRunState::rsFastRun || state == TRunState::rsRun) {
      host_.StartElapsedTime();
    } else {
      host_.StopElapsedTime();
    }
  }
  runState_ = state;
  if (state == TRunState::rsInitial) host_.EndCase();  // another source
}

void TRunEngine::HideViewersForFastRun() {
  if (links_.MainWindow()) links_.MainWindow()->SetViewerCommandsEnabled(false);
  links_.HideMemoryViewers();
  // Fast run asked for again during a fast run must not forget the window it closed.
  if (runState_ != TRunState::rsFastRun)
    registerWindowWasOpen_ = links_.RegisterWindow() != nullptr;
  if (TRegisterView* window = links_.RegisterWindow()) {
    window->Close();
    links_.SetRegisterWindow(nullptr);
  }
}

void TRunEngine::RestoreViewersAfterFastRun() {
  if (links_.MainWindow()) links_.MainWindow()->SetViewerCommandsEnabled(true);
  links_.ShowMemoryViewers();
  TWindowFactory* factory = host_.WindowFactory();
  if (registerWindowWasOpen_ && !links_.RegisterWindow() && factory) {
    links_.SetRegisterWindow(factory->CreateRegisterWindow());
  }
}

void TRunEngine::RunCommand(TRunState command) {
  using enum TRunState;
  if (backRunning_) {
    // Going back to a breakpoint ends first; it carries out the command (BackToBreakpointCommand).
    backRunCommand_ = command;
    return;
  }
  const TRunState current = runState_;
  if (IsRunInProgress(current)) {
    // The running loop reads the new state after its instruction.
    SetRunState(command);
  } else if (command == rsInitial) {
    SetRunState(rsInitial);
  } else if (command == rsEnded) {
    SetRunState(rsEnded);
    if (current == rsPaused) {
      ResetAfterEnd();
    } else {
      ResetProgram();
    }
  } else if (command == rsPaused) {
    if (host_.Prompts()) host_.Prompts()->Beep();
  } else if (current == rsInitial || command == rsReady) {
    if (!host_.Assemble()) return;
    SetRunState(command);
    if (command == rsReady) {
      ResetProgram();
    } else {
      RunLoop();
    }
  } else if (host_.GetEditState() == TEditState::esModified) {
    TPrompts* prompts = host_.Prompts();
    const TConfirmAnswer answer =
        prompts ? prompts->Confirm(InterfaceText("AppTexts", kSourceModifiedText))
                : TConfirmAnswer::Cancel;
    if (answer == TConfirmAnswer::Cancel) return;
    if (answer == TConfirmAnswer::Yes && !host_.Assemble()) return;
    SetRunState(command);
    RunLoop();
  } else {
    SetRunState(command);
    RunLoop();
  }
}

void TRunEngine::ResetProgram() {
  ResetProgramState();
  // A program made ready again starts a new history.
  journal_.Clear();
  historyEnded_ = false;
}

void TRunEngine::ResetAfterEnd() {
  {
    // One entry, so that one step back from the end undoes the whole reset.
    const TCometMachine::TExternalChange reset(machine_);
    ResetProgramState();
  }
  historyEnded_ = !journal_.Empty();
}

void TRunEngine::ResetProgramState() {
  for (int n = kRegGR0; n <= kRegGR4; ++n) machine_.SetRegister(n, 0);
  machine_.SetPC(host_.EntryAddress());
  machine_.SetFR(0);
  SetRunState(TRunState::rsReady);
  for (int line = 0; line < kMaskLines; ++line)
    machine_.SetMask(line, line < kRequestLines ? 1 : 0);
  if (TCodeViewerView* viewer = links_.CodeViewer()) {
    const int line = NextInstructionLine();
    viewer->BringLineIntoView(line);
    viewer->MarkLine(line);
  }
  // A prepared case is over when its program is made ready again, and its next line begins a
  // new run's output.
  host_.EndCase();
  host_.ProgramMadeReady();
}

void TRunEngine::ResetCommand() {
  if (host_.ExtendedMode()) {
    machine_.ResetExtendedMachine();
    journal_.Clear();
    historyEnded_ = false;
    host_.EndCase();
  } else {
    ResetProgram();
  }
}

void TRunEngine::SetBreakpoint(int line, bool flag) {
  if (line < 1) return;
  // Only machine instructions take a breakpoint.
  TCodeViewerView* viewer = links_.CodeViewer();
  if (viewer && IsMachineInstruction(listing_.LineKind(line - 1))) {
    const bool was = viewer->BreakpointFlag(line);
    viewer->SetBreakpointFlag(line, flag);
    breakpointsSet_ += static_cast<int>(viewer->BreakpointFlag(line)) - static_cast<int>(was);
  }
}

void TRunEngine::BreakpointCommand() {
  if (!links_.CodeViewer()) return;
  const int line = links_.CodeViewer()->CursorLine();
  if (line <= 0) {
    if (host_.Prompts()) host_.Prompts()->Beep();
    return;
  }
  SetBreakpoint(line, !IsBreakpoint(line));
}

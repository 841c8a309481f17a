// Run control: entering a run state, the command dispatcher, the program reset and the
// breakpoint flags.

#include "app/app_manager.h"
#include "app/app_texts.h"
#include "app/case_session.h"
#include "assembler/operation_table.h"

void TAppManager::SetRunState(TRunState state) {
  // What the run has changed so far shows before anything else happens: the windows are exact
  // whenever a run stops, and the viewers that a fast run hides have shown all of it.
  ShowChanges();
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
  if (state == TRunState::rsEnded && IsRunInProgress(runState_) && prompts_) {
    prompts_->Information(InterfaceText("AppTexts", kRunEndedText));
  }
  if (links_.MainWindow()) {
    if (state == TRunState::rsFastRun || state == TRunState::rsRun) {
      StartElapsedTime();
    } else {
      StopElapsedTime();
    }
  }
  runState_ = state;
  if (state == TRunState::rsInitial) EndCase();  // another source
}

void TAppManager::HideViewersForFastRun() {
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

void TAppManager::RestoreViewersAfterFastRun() {
  if (links_.MainWindow()) links_.MainWindow()->SetViewerCommandsEnabled(true);
  links_.ShowMemoryViewers();
  if (registerWindowWasOpen_ && !links_.RegisterWindow() && windowFactory_) {
    links_.SetRegisterWindow(windowFactory_->CreateRegisterWindow());
  }
}

void TAppManager::RunCommand(TRunState command) {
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
    if (prompts_) prompts_->Beep();
  } else if (current == rsInitial || command == rsReady) {
    if (!Assemble()) return;
    SetRunState(command);
    if (command == rsReady) {
      ResetProgram();
    } else {
      RunLoop();
    }
  } else if (editState_ == TEditState::esModified) {
    const TConfirmAnswer answer =
        prompts_ ? prompts_->Confirm(InterfaceText("AppTexts", kSourceModifiedText))
                 : TConfirmAnswer::Cancel;
    if (answer == TConfirmAnswer::Cancel) return;
    if (answer == TConfirmAnswer::Yes && !Assemble()) return;
    SetRunState(command);
    RunLoop();
  } else {
    SetRunState(command);
    RunLoop();
  }
}

void TAppManager::ResetProgram() {
  ResetProgramState();
  // A program made ready again starts a new history.
  journal_.Clear();
  historyEnded_ = false;
}

void TAppManager::ResetAfterEnd() {
  {
    // One entry, so that one step back from the end undoes the whole reset.
    const TCometMachine::TExternalChange reset(machine_);
    ResetProgramState();
  }
  historyEnded_ = !journal_.Empty();
}

void TAppManager::ResetProgramState() {
  for (int n = kRegGR0; n <= kRegGR4; ++n) machine_.SetRegister(n, 0);
  machine_.SetPC(entryAddress_);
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
  EndCase();
  firstLineOfRun_ = true;
}

void TAppManager::ResetCommand() {
  if (extendedMode_) {
    machine_.ResetExtendedMachine();
    journal_.Clear();
    historyEnded_ = false;
    EndCase();
  } else {
    ResetProgram();
  }
}

void TAppManager::SetBreakpoint(int line, bool flag) {
  if (line < 1) return;
  // Only machine instructions take a breakpoint.
  TCodeViewerView* viewer = links_.CodeViewer();
  if (viewer && IsMachineInstruction(listing_.LineKind(line - 1))) {
    const bool was = viewer->BreakpointFlag(line);
    viewer->SetBreakpointFlag(line, flag);
    breakpointsSet_ += static_cast<int>(viewer->BreakpointFlag(line)) - static_cast<int>(was);
  }
}

void TAppManager::BreakpointCommand() {
  if (!links_.CodeViewer()) return;
  const int line = links_.CodeViewer()->CursorLine();
  if (line <= 0) {
    if (prompts_) prompts_->Beep();
    return;
  }
  SetBreakpoint(line, !IsBreakpoint(line));
}

// Run control: entering a run state, the command dispatcher, the program reset and the
// breakpoint flags.

#include "app/app_manager.h"
#include "app/app_texts.h"
#include "assembler/operation_table.h"

void TAppManager::SetRunState(TRunState state) {
  if (state != TRunState::rsInitial) {
    if (mainWindow_ && !mainWindow_->StopCommandEnabled()) mainWindow_->EnableRunCommands();
    if (codeViewer_) codeViewer_->AttachPopupMenu();
  }
  if (state == TRunState::rsFastRun) {
    HideViewersForFastRun();
  } else {
    RestoreViewersAfterFastRun();
  }
  if (codeViewer_) codeViewer_->SetRunModeText(std::string(RunStateText(state)));
  if (state == TRunState::rsEnded && IsRunInProgress(runState_) && prompts_) {
    prompts_->Information(std::string(kRunEndedText));
  }
  if (mainWindow_) {
    if (state == TRunState::rsFastRun || state == TRunState::rsRun) {
      StartElapsedTime();
    } else {
      StopElapsedTime();
    }
  }
  runState_ = state;
}

void TAppManager::HideViewersForFastRun() {
  if (mainWindow_) mainWindow_->SetViewerCommandsEnabled(false);
  // Every viewer is kept, whatever its index.
  savedMemoryViewers_.resize(memoryViewers_.size(), nullptr);
  for (std::size_t i = 0; i < memoryViewers_.size(); ++i) {
    if (!memoryViewers_[i]) continue;
    memoryViewers_[i]->Hide();
    savedMemoryViewers_[i] = memoryViewers_[i];
    memoryViewers_[i] = nullptr;
  }
  UpdateNotificationWants();
  // Fast run asked for again during a fast run must not forget the window it closed.
  if (runState_ != TRunState::rsFastRun) registerWindowWasOpen_ = registerWindow_ != nullptr;
  if (registerWindow_) {
    registerWindow_->Close();
    SetRegisterWindow(nullptr);
  }
}

void TAppManager::RestoreViewersAfterFastRun() {
  if (mainWindow_) mainWindow_->SetViewerCommandsEnabled(true);
  for (std::size_t i = 0; i < savedMemoryViewers_.size(); ++i) {
    if (!savedMemoryViewers_[i]) continue;
    memoryViewers_[i] = savedMemoryViewers_[i];
    savedMemoryViewers_[i] = nullptr;
    memoryViewers_[i]->ShowAndRebuild();
  }
  UpdateNotificationWants();
  if (registerWindowWasOpen_ && !registerWindow_ && windowFactory_) {
    SetRegisterWindow(windowFactory_->CreateRegisterWindow());
  }
}

void TAppManager::RunCommand(TRunState command) {
  using enum TRunState;
  const TRunState current = runState_;
  if (IsRunInProgress(current)) {
    // The running loop reads the new state after its instruction.
    SetRunState(command);
  } else if (command == rsInitial) {
    SetRunState(rsInitial);
  } else if (command == rsEnded) {
    SetRunState(rsEnded);
    ResetProgram();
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
        prompts_ ? prompts_->Confirm(std::string(kSourceModifiedText)) : TConfirmAnswer::Cancel;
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
  for (int n = kRegGR0; n <= kRegGR4; ++n) machine_.SetRegister(n, 0);
  machine_.SetPC(entryAddress_);
  machine_.SetFR(0);
  SetRunState(TRunState::rsReady);
  for (int line = 0; line < kMaskLines; ++line)
    machine_.SetMask(line, line < kRequestLines ? 1 : 0);
  if (codeViewer_) {
    const int line = LineOfAddress(machine_.GetPC());
    codeViewer_->BringLineIntoView(line);
    codeViewer_->MarkLine(line);
  }
}

void TAppManager::ResetCommand() {
  if (extendedMode_) {
    machine_.ResetExtendedMachine();
  } else {
    ResetProgram();
  }
}

void TAppManager::SetBreakpoint(int line, bool flag) {
  if (line < 1) return;
  // Only machine instructions take a breakpoint.
  if (codeViewer_ && IsMachineInstruction(listing_.LineKind(line - 1))) {
    const bool was = codeViewer_->BreakpointFlag(line);
    codeViewer_->SetBreakpointFlag(line, flag);
    breakpointsSet_ += static_cast<int>(codeViewer_->BreakpointFlag(line)) - static_cast<int>(was);
  }
}

void TAppManager::BreakpointCommand() {
  if (!codeViewer_) return;
  const int line = codeViewer_->CursorLine();
  if (line <= 0) {
    if (prompts_) prompts_->Beep();
    return;
  }
  SetBreakpoint(line, !IsBreakpoint(line));
}

void TAppManager::SourceFileOpened(const std::string& fileName) {
  fileName_ = fileName;
  if (IsRunInProgress(runState_)) {
    RunCommand(TRunState::rsEnded);
    SetEditState(TEditState::esModified);
  } else {
    RunCommand(TRunState::rsInitial);
    SetEditState(TEditState::esEditing);
  }
}

// Going back: the step-back commands on the machine journal, and switching the journal.

#include <cstdio>

#include "app/app_manager.h"
#include "app/app_texts.h"

std::string WatchStopText(const TWatchSet::THit& hit) {
  char text[96];
  if (hit.Read) {
    std::snprintf(text, sizeof text, "#%04X番地の読み出しで停止しました (#%04X)",
                  unsigned{hit.Address}, unsigned{hit.OldValue});
  } else {
    std::snprintf(text, sizeof text, "#%04X番地の書き込みで停止しました (#%04X → #%04X)",
                  unsigned{hit.Address}, unsigned{hit.OldValue}, unsigned{hit.NewValue});
  }
  return text;
}

void TAppManager::SetJournalEnabled(bool enabled) {
  journal_.Clear();
  machine_.AttachJournal(enabled ? &journal_ : nullptr);
}

bool TAppManager::StepBackCommand() {
  if (IsRunInProgress(runState_) || !JournalEnabled()) {
    if (prompts_) prompts_->Beep();
    return false;
  }
  if (TRegisterView* registers = links_.RegisterWindow()) registers->BeginChangeMarking();
  return StepBackOnce();
}

bool TAppManager::StepBackOnce() {
  TStepBackResult undone;
  if (!journal_.StepBack(machine_, &undone)) {
    if (prompts_) prompts_->Beep();
    return false;
  }
  for (int i = 0; i < undone.ConsoleLines; ++i) {
    if (TOutputView* output = links_.OutputWindow()) output->RemoveLastLine();
  }
  lastChangedWords_ = std::move(undone.Words);
  // Going on from here runs the program again from this instruction.
  if (runState_ != TRunState::rsPaused) SetRunState(TRunState::rsPaused);
  if (TCodeViewerView* viewer = links_.CodeViewer()) {
    const int line = NextInstructionLine();
    viewer->MarkLine(line);
    viewer->BringLineIntoView(line);
  }
  return true;
}

bool TAppManager::BackToBreakpointCommand() {
  if (!StepBackCommand()) return false;
  while (!IsBreakpoint(NextInstructionLine()) && !journal_.Empty()) StepBackOnce();
  return true;
}

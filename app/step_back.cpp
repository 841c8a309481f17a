// Going back: the step-back commands on the machine journal, and switching the journal.

#include <cstdio>

#include "app/app_manager.h"
#include "app/app_texts.h"
#include "assembler/operation_table.h"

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
  for (TMemoryViewerView* memoryViewer : links_.MemoryViewers())
    if (memoryViewer) memoryViewer->BeginChangeMarking();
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

// --- Conditional breakpoints ---

std::string TAppManager::SetBreakpointCondition(int line, std::string_view text) {
  if (text.find_first_not_of(" \t") == std::string_view::npos) {
    conditions_.erase(line);
    return {};
  }
  TBreakpointCondition condition =
      TBreakpointCondition::Parse(text, [this](std::string_view name) -> std::optional<TWord> {
        for (const TAsmLineRecord& record : listing_.Records) {
          const auto index = static_cast<std::size_t>(record.Line);
          if (record.LabelLength == 0 || index >= listing_.SourceLines.size()) continue;
          if (std::string_view(listing_.SourceLines[index]).substr(0, record.LabelLength) == name)
            return record.Address;
        }
        return std::nullopt;
      });
  if (!condition.Valid()) return condition.Error();
  SetBreakpoint(line, true);
  if (!IsBreakpoint(line)) return {};
  conditions_.insert_or_assign(line, std::move(condition));
  return {};
}

std::string TAppManager::BreakpointConditionText(int line) const {
  const auto found = conditions_.find(line);
  return found == conditions_.end() ? std::string() : found->second.Text();
}

void TAppManager::BreakpointConditionCommand() {
  TCodeViewerView* viewer = links_.CodeViewer();
  const int line = viewer ? viewer->CursorLine() : 0;
  if (line <= 0 || !IsMachineInstruction(listing_.LineKind(line - 1))) {
    if (prompts_) prompts_->Beep();
    return;
  }
  if (!prompts_) return;
  std::string text = BreakpointConditionText(line);
  for (;;) {
    const std::optional<std::string> answer =
        prompts_->AskText(std::string(kConditionTitle), std::string(kConditionLabel), text);
    if (!answer) return;
    const std::string error = SetBreakpointCondition(line, *answer);
    if (error.empty()) return;
    prompts_->MessageBox(std::string(kConditionTitle), error, TMessageIcon::Error);
    text = *answer;
  }
}

// The manager as the machine's host: it forwards every change to the open windows and reaches
// the user through the prompts.

#include <utility>

#include "app/app_manager.h"
#include "app/app_texts.h"
#include "app/case_session.h"
#include "app/register_text.h"
#include "app/scroll_follow.h"

namespace {

constexpr std::size_t kMaxConsoleLineBytes = 255;

}  // namespace

// The machine sends the two notifications that come with nearly every instruction only while
// a window follows them (see UpdateNotificationWants), so a fast run and a front end without
// windows pay no call for them. While one does, a notification only marks the change, and the
// windows show the changes together (ShowChanges).

void TAppManager::NotifyStore(TWord address, TWord /*value*/) {
  links_.Changes().WordWritten(address);
}

void TAppManager::NotifyRegister(int number) {
  // The moves of the traces go before the mark, which may show the changes at once. They are
  // out of line, so that the common call stays a few instructions.
  TViewChanges& changes = links_.Changes();
  if (!changes.Traces().empty() && number < kRegFR) [[unlikely]]
    FollowTraces(number);
  changes.RegisterWritten(number);
}

// The registers a run of cycles wrote; the traces heard of the writes at once
// (NotifyRegisterFollowed).
void TAppManager::NotifyRegistersWritten(unsigned registers) {
  links_.Changes().RegistersWritten(registers);
}

void TAppManager::NotifyStoresMarked() {
  links_.Changes().WordsMarked();
}

// A viewer that traces a register brings its word into view whenever a register 0 to 5 takes
// the traced register's value. The machine's record of its reports learns of the move.
void TAppManager::FollowTraces(int number) {
  const TWord value = machine_.GetRegister(number);
  TViewChanges& changes = links_.Changes();
  for (TRegisterTrace* trace : changes.Traces()) {
    if (machine_.GetRegister(trace->Register()) == value) {
      trace->Bring(value);
      changes.Follow().Report(trace->Register(), value);
    }
  }
}

// During a run of cycles: the traces of register `followed` bring its value into view.
void TAppManager::NotifyRegisterFollowed(int followed, TWord value) {
  for (TRegisterTrace* trace : links_.Changes().Traces()) {
    if (trace->Register() == followed) trace->Bring(value);
  }
}

void TAppManager::ShowChanges() {
  TViewChanges& changes = links_.Changes();
  if (!changes.Pending() || showingChanges_) return;
  showingChanges_ = true;
  for (TMemoryViewerView* viewer : links_.MemoryViewers()) {
    if (viewer) viewer->ShowChanges(changes);
  }
  if (TRegisterView* window = links_.RegisterWindow()) {
    for (int number = 0; number < kRegisterCount; ++number) {
      if (changes.RegisterPending(number))
        window->RegisterChanged(number, machine_.GetRegister(number));
    }
  }
  changes.Clear();
  lastChangesShown_ = clock_();
  showingChanges_ = false;
}

void TAppManager::ScheduleChanges() {
  if (!changesScheduler_) {
    ShowChanges();
    return;
  }
  // During a run the windows show the changes once a screen frame at most.
  std::chrono::milliseconds delay{0};
  if (IsRunInProgress(GetRunState())) {
    const auto since = clock_() - lastChangesShown_;
    if (since < kChangesFrame)
      delay = std::chrono::ceil<std::chrono::milliseconds>(kChangesFrame - since);
  }
  changesScheduler_(delay);
}

void TAppManager::NotifyMask(int line, int flag) {
  if (TInterruptPanelView* panel = links_.InterruptPanel()) panel->MaskChanged(line, flag);
}

void TAppManager::NotifyRequest(int line, int flag) {
  if (TInterruptPanelView* panel = links_.InterruptPanel()) panel->RequestChanged(line, flag);
}

void TAppManager::RefreshRegisters() {
  for (int number = 0; number < kRegisterCount; ++number) NotifyRegister(number);
}

std::string TAppManager::ReadConsoleLine() {
  if (!prompts_ && !case_) return {};
  ShowChanges();  // the user sees the machine as it is while the dialog waits
  std::string line = case_ ? case_->ReadInputLine() : prompts_->ReadInputLine();
  if (line.size() > kMaxConsoleLineBytes) line.resize(kMaxConsoleLineBytes);
  return line;
}

void TAppManager::WriteConsoleLine(const std::string& text) {
  if (!links_.OutputWindow() && windowFactory_) {
    links_.SetOutputWindow(windowFactory_->CreateOutputWindow());
  }
  TOutputView* output = links_.OutputWindow();
  // A prepared case keeps the lines too, as much as a case's own run can hold.
  if ((!case_ || case_->HasRoomFor(text)) && (!output || output->AppendLine(text))) {
    if (case_) case_->LineWritten(text);
    // The student sees a run's output come, whatever window was put over it since the last.
    if (output && std::exchange(firstLineOfRun_, false)) output->BringToFront();
    return;
  }
  if (case_) case_->OutputRefused();
  if (prompts_) {
    prompts_->MessageBox(InterfaceText("AppTexts", kOutputFailedTitle),
                         InterfaceText("AppTexts", kOutputFailedText), TMessageIcon::Error);
  }
  EndRun();
}

TPortBits TAppManager::InputPort(int portNumber, const TPortBits& bits) {
  ShowChanges();
  if (case_) return case_->PortInput(bits);
  return prompts_ ? prompts_->PortInput(portNumber, bits) : bits;
}

void TAppManager::OutputPort(int portNumber, const TPortBits& bits) {
  ShowChanges();
  if (prompts_) prompts_->PortOutput(portNumber, bits);
}

void TAppManager::EndRun() {
  RunCommand(TRunState::rsEnded);
}

TListingSink* TAppManager::ListingSink() {
  if (!links_.CodeViewer() && windowFactory_) {
    links_.SetCodeViewer(windowFactory_->CreateCodeViewer());
  }
  return links_.CodeViewer();
}

void TAppManager::ClearConsoleOutput() {
  if (TOutputView* output = links_.OutputWindow()) output->Clear();
}

// The manager as the machine's host: it forwards every change to the open windows and reaches
// the user through the prompts.

#include "app/app_manager.h"
#include "app/app_texts.h"
#include "app/register_text.h"

namespace {

constexpr std::size_t kMaxConsoleLineBytes = 255;

}  // namespace

// The machine sends the two notifications that come with nearly every instruction only while
// a window follows them (see UpdateNotificationWants), so a fast run and a front end without
// windows pay no call for them.

void TAppManager::NotifyStore(TWord address, TWord value) {
  for (TMemoryViewerView* viewer : links_.MemoryViewers()) {
    if (viewer) viewer->Store(address, value);
  }
}

void TAppManager::NotifyRegister(int number) {
  const TWord value = machine_.GetRegister(number);
  if (number < kRegFR) {
    for (TMemoryViewerView* viewer : links_.MemoryViewers()) {
      if (viewer) viewer->RegisterChanged(value);
    }
  }
  if (TRegisterView* window = links_.RegisterWindow()) window->RegisterChanged(number, value);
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
  if (!prompts_) return {};
  std::string line = prompts_->ReadInputLine();
  if (line.size() > kMaxConsoleLineBytes) line.resize(kMaxConsoleLineBytes);
  return line;
}

void TAppManager::WriteConsoleLine(const std::string& text) {
  if (!links_.OutputWindow() && windowFactory_) {
    links_.SetOutputWindow(windowFactory_->CreateOutputWindow());
  }
  TOutputView* output = links_.OutputWindow();
  if (!output || output->AppendLine(text)) return;
  if (prompts_) {
    prompts_->MessageBox(std::string(kOutputFailedTitle), std::string(kOutputFailedText),
                         TMessageIcon::Error);
  }
  EndRun();
}

TPortBits TAppManager::InputPort(int portNumber, const TPortBits& bits) {
  return prompts_ ? prompts_->PortInput(portNumber, bits) : bits;
}

void TAppManager::OutputPort(int portNumber, const TPortBits& bits) {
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

// The manager as the machine's host: it forwards every change to the open windows and reaches
// the user through the prompts.

#include <cstdio>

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
  for (TMemoryViewerView* viewer : memoryViewers_) {
    if (viewer) viewer->Store(address, value);
  }
}

void TAppManager::NotifyRegister(int number) {
  const TWord value = machine_.GetRegister(number);
  if (number < kRegFR) {
    for (TMemoryViewerView* viewer : memoryViewers_) {
      if (viewer) viewer->RegisterChanged(value);
    }
  }
  if (registerWindow_) registerWindow_->RegisterChanged(number, value);
}

void TAppManager::NotifyMask(int line, int flag) {
  if (interruptPanel_) interruptPanel_->MaskChanged(line, flag);
}

void TAppManager::NotifyRequest(int line, int flag) {
  if (interruptPanel_) interruptPanel_->RequestChanged(line, flag);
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
  if (!outputWindow_ && windowFactory_) SetOutputWindow(windowFactory_->CreateOutputWindow());
  if (!outputWindow_ || outputWindow_->AppendLine(text)) return;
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
  if (!codeViewer_ && windowFactory_) SetCodeViewer(windowFactory_->CreateCodeViewer());
  return codeViewer_;
}

void TAppManager::ClearConsoleOutput() {
  if (outputWindow_) outputWindow_->Clear();
}

#pragma once

#include "app/prompts.h"

// The launcher's one message: a message box without an owner window, shown until the user
// closes it. The launcher asks nothing else; the other prompts answer at once and show nothing.
class TLauncherPrompts : public TPrompts {
 public:
  void MessageBox(const std::string& title, const std::string& text, TMessageIcon icon) override;

  void Information(const std::string&) override {}
  bool WarningYesNo(const std::string&) override { return false; }
  void Error(const std::string&, int) override {}
  TConfirmAnswer Confirm(const std::string&) override { return TConfirmAnswer::Cancel; }
  void Beep() override {}
  std::string ReadInputLine() override { return {}; }
  TPortBits PortInput(int, const TPortBits& bits) override { return bits; }
  void PortOutput(int, const TPortBits&) override {}
};

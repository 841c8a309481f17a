#pragma once

#include <deque>
#include <string>

#include "app/prompts.h"

// The user as a script: messages are answered at once and leave no trace (the caller reports
// results itself), and INPUT takes the next of the given port bits; when they are used up it
// returns the latch unchanged, as a port panel closed without a click does. What IN reads is
// the business of the derived class.
class TScriptPrompts : public TPrompts {
 public:
  explicit TScriptPrompts(std::deque<TPortBits> ports) : ports_(std::move(ports)) {}

  void Information(const std::string&) override {}
  bool WarningYesNo(const std::string&) override { return true; }
  void Error(const std::string&, int) override {}
  TConfirmAnswer Confirm(const std::string&) override { return TConfirmAnswer::Yes; }
  void MessageBox(const std::string&, const std::string&, TMessageIcon) override {}
  void Beep() override {}

  TPortBits PortInput(int, const TPortBits& bits) override {
    if (ports_.empty()) return bits;
    const TPortBits next = ports_.front();
    ports_.pop_front();
    return next;
  }
  void PortOutput(int, const TPortBits&) override {}

 private:
  std::deque<TPortBits> ports_;
};

#pragma once

#include <cstdio>
#include <deque>
#include <string>

#include "app/prompts.h"
#include "cli/input_lines.h"

// The user as a script: messages are answered at once and leave no trace (the command reports
// results itself), IN reads the next input line, INPUT takes the next --port-input bits.
//
// A terminal is the input dialog of a person: each IN then prompts on `prompt` and the typed
// line, UTF-8 like everything on the terminal, becomes cp932 as the dialog's text would. Input
// from a file or a pipe is taken as cp932 bytes unchanged.
class TCliPrompts : public TPrompts {
 public:
  // `input` is null when there is no input at all.
  TCliPrompts(TInputLines* input, bool terminal, std::FILE* prompt, std::deque<TPortBits> ports)
      : input_(input), terminal_(terminal), prompt_(prompt), ports_(std::move(ports)) {}

  void Information(const std::string&) override {}
  bool WarningYesNo(const std::string&) override { return true; }
  void Error(const std::string&, int) override {}
  TConfirmAnswer Confirm(const std::string&) override { return TConfirmAnswer::Yes; }
  void MessageBox(const std::string&, const std::string&, TMessageIcon) override {}
  void Beep() override {}

  std::string ReadInputLine() override;
  TPortBits PortInput(int portNumber, const TPortBits& bits) override;
  void PortOutput(int, const TPortBits&) override {}

 private:
  TInputLines* input_;
  bool terminal_;
  std::FILE* prompt_;
  std::deque<TPortBits> ports_;
};

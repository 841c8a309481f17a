#pragma once

#include <cstdio>
#include <deque>
#include <string>

#include "app/script_prompts.h"
#include "cli/input_lines.h"

// The user as a script (TScriptPrompts with the --port-input bits); IN reads the next input
// line.
//
// A terminal is the input dialog of a person: each IN then prompts on `prompt` and the typed
// line, UTF-8 like everything on the terminal, becomes cp932 as the dialog's text would. Input
// from a file or a pipe is taken as cp932 bytes unchanged.
class TCliPrompts : public TScriptPrompts {
 public:
  // `input` is null when there is no input at all.
  TCliPrompts(TInputLines* input, bool terminal, std::FILE* prompt, std::deque<TPortBits> ports)
      : TScriptPrompts(std::move(ports)), input_(input), terminal_(terminal), prompt_(prompt) {}

  std::string ReadInputLine() override;

 private:
  TInputLines* input_;
  bool terminal_;
  std::FILE* prompt_;
};

#include "cli/cli_prompts.h"

#include "app/cp932_codec.h"

namespace {

constexpr const char* kInputPrompt = "文字列を入力して下さい: ";

}  // namespace

std::string TCliPrompts::ReadInputLine() {
  if (!input_) return {};
  if (terminal_) {
    std::fflush(stdout);  // the output so far stands above the prompt
    std::fputs(kInputPrompt, prompt_);
    std::fflush(prompt_);
  }
  const std::optional<std::string> line = input_->Next();
  if (!line) return {};
  return terminal_ ? Utf8ToCp932(*line) : *line;
}

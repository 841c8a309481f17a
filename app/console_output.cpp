#include "app/console_output.h"

#include "app/cp932_codec.h"

bool TConsoleOutput::AppendLine(const std::string& text) {
  if (text.size() + 1 > capacity_ - used_) {
    refused_ = true;
    return false;
  }
  if (echo_) {
    const std::string line = Cp932ToUtf8(text) + '\n';
    // Flushed at once, so that a stream that cannot take the line is found at this line.
    if (std::fwrite(line.data(), 1, line.size(), echo_) != line.size() || std::fflush(echo_) != 0) {
      refused_ = true;
      return false;
    }
  }
  used_ += text.size() + 1;
  lines_.push_back(text);
  return true;
}

void TConsoleOutput::Clear() {
  lines_.clear();
  used_ = 0;
  refused_ = false;
}

#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "app/views.h"

// The output window of a run without windows: it keeps every line (cp932) for the JSON result
// and, when given a stream, also writes each line at once as UTF-8 for a person at a terminal.
//
// Like the output window it can run out of room: one run's output holds at most kCapacity bytes,
// counting one more for each line. A line that does not fit, or that the stream refuses, is
// refused, and the manager then ends the run as for a full output window. Without that bound a
// program that writes in an endless loop would fill the memory before the step limit stopped it.
class TConsoleOutput : public TOutputView {
 public:
  static constexpr std::size_t kCapacity = 16 * 1024 * 1024;

  explicit TConsoleOutput(std::FILE* echo = nullptr, std::size_t capacity = kCapacity)
      : echo_(echo), capacity_(capacity) {}

  bool IsMinimized() const override { return false; }
  bool AppendLine(const std::string& text) override;
  void Clear() override;

  const std::vector<std::string>& Lines() const { return lines_; }
  // Whether a line was refused since the last Clear.
  bool Refused() const { return refused_; }

 private:
  std::FILE* echo_;
  std::size_t capacity_;
  std::size_t used_ = 0;
  std::vector<std::string> lines_;
  bool refused_ = false;
};

#pragma once

#include <istream>
#include <memory>
#include <string>

#include "cli/descriptor_buffer.h"
#include "cli/input_lines.h"
#include "cli/readable_file.h"

// Where IN reads its lines: --input FILE, or standard input for "-".
class TConsoleInput {
 public:
  // Opens the input. A regular file is read up to its first bytes at once, so that one which
  // cannot be read at all is reported before anything runs.
  explicit TConsoleInput(const std::string& name);
  ~TConsoleInput();
  TConsoleInput(const TConsoleInput&) = delete;
  TConsoleInput& operator=(const TConsoleInput&) = delete;

  // Why the input cannot be read; empty when it can.
  const std::string& Problem() const { return problem_; }
  // A person types the lines at a terminal.
  bool Terminal() const { return terminal_; }
  TInputLines& Lines() { return *lines_; }
  // The errno of a read that failed during the run (the input then ended there); 0 if none.
  int ReadError() const { return buffer_ ? buffer_->Error() : 0; }
  // A line ran past TInputLines::kLongestLine bytes during the run (the input ended there).
  bool Overlong() const { return lines_ && lines_->Overlong(); }

 private:
  TReadableFile file_;
  std::string problem_;
  bool terminal_ = false;
  std::unique_ptr<TDescriptorBuffer> buffer_;
  std::unique_ptr<std::istream> stream_;
  std::unique_ptr<TInputLines> lines_;
};

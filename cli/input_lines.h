#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <string>

// Splits console input into the lines that IN reads: a line ends at CR LF, a lone CR or a lone
// LF; every other byte, 0x00 and 0x1A included, is data. A line keeps its first `keep` bytes and
// the rest of a longer line is dropped (it does not become the next line).
//
// Bytes are read only as far as the current line needs, so that a person typing at a terminal
// gets each line as soon as it is entered: after a CR the next byte is looked at only when the
// next line is asked for.
//
// A line longer than kLongestLine bytes is no text input (a device such as /dev/zero never ends
// one): its first bytes are the line, as for any long line, and the input ends there, so that
// reading never goes on for ever. Overlong() then tells.
class TInputLines {
 public:
  static constexpr std::size_t kLineBytes = 255;
  static constexpr std::size_t kLongestLine = 64 * 1024;

  explicit TInputLines(std::istream& in, std::size_t keep = kLineBytes) : in_(in), keep_(keep) {}

  // The next line, or nothing when the input has ended.
  std::optional<std::string> Next();
  // A line ran past kLongestLine bytes, and the input ended there.
  bool Overlong() const { return overlong_; }

 private:
  std::istream& in_;
  std::size_t keep_;
  bool afterCr_ = false;  // the last line ended with CR; an LF right after it belongs to it
  bool overlong_ = false;
};

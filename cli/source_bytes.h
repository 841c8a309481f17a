#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Collects what the code editor would read of a source file, byte chunk by byte chunk: the text
// ends at the first byte 0x00 or 0x1A.
//
// It also tells a binary file from a source file. A NUL that only pads the end of a text, and
// anything after an end-of-file mark 0x1A, belong to legitimate source files; a file is binary
// when a 0x00 byte stands before the first 0x1A and some other byte follows it there, text that
// reading would silently drop (an executable, an image, a UTF-16 text).
//
// The look-ahead after the first 0x00 is bounded: when the kNulLookAhead bytes that follow it
// are all 0x00, the file is taken as a source padded with NULs, and nothing further is read. So
// reading ends on an endless stream of NULs (/dev/zero) and costs no more on a large sparse
// file than on a small one.
class TSourceBytes {
 public:
  static constexpr std::size_t kNulLookAhead = 65536;

  // Takes the next chunk; false once the bytes that follow can change nothing.
  bool Take(std::string_view chunk);

  bool Binary() const { return binary_; }
  // The bytes before the first 0x00 or 0x1A.
  const std::string& Text() const { return text_; }

 private:
  enum class TState { kText, kAfterNul, kDone };
  TState state_ = TState::kText;
  std::size_t nulsAfterFirst_ = 0;  // 0x00 bytes seen after the first one
  bool binary_ = false;
  std::string text_;
};

// A source file read for the assembler: its text, or a problem for a person.
struct TSourceRead {
  bool Ok = false;
  std::string Text;     // as TSourceBytes::Text
  std::string Problem;  // "no such file", "is a directory", "is a binary file ..."
};

// Reads FILE ("-": standard input, which is read to its end so that nothing of it is left for
// IN).
TSourceRead ReadSourceBytes(const std::string& name);

#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

// The base protocol of the language server: messages framed by a Content-Length header.
class TLspFrameReader {
 public:
  // A message larger than this is read past and refused: the server stays answerable.
  static constexpr std::size_t kLargestMessage = std::size_t{256} << 20;

  enum class TResult { Message, Bad, End };

  explicit TLspFrameReader(std::FILE* in) : in_(in) {}
  // The next message's body; Bad with a problem for a header without a usable Content-Length
  // or a body too large (the reader then goes on after it); End at the end of the input.
  TResult Next(std::string& body, std::string& problem);

 private:
  std::FILE* in_;
};

// One message with its header.
std::string LspFrame(const std::string& body);

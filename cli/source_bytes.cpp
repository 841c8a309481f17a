/*
 * Reads a source file in chunks of up to 64 KiB and feeds them to a small state machine, which
 * keeps the text and decides whether the file is binary.
 */
#include "cli/source_bytes.h"

#include <cerrno>
#include <cstring>

#include "cli/readable_file.h"

bool TSourceBytes::Take(std::string_view chunk) {
  if (state_ == TState::kText) {
    // The explicit length 2 is needed because a plain C string would end at the NUL.
    const std::size_t end = chunk.find_first_of(std::string_view("\0\x1a", 2));
    text_.append(chunk.substr(0, end));
    if (end == std::string_view::npos) return true;
    state_ = chunk[end] == '\0' ? TState::kAfterNul : TState::kDone;
    chunk.remove_prefix(end + 1);
  }
  if (state_ == TState::kAfterNul) {
    // Caps the look-ahead across chunks: after 65,000 NULs only 536 more bytes are examined.
    chunk = chunk.substr(0, kNulLookAhead - nulsAfterFirst_);
    const std::size_t other = chunk.find_first_not_of('\0');
    if (other == std::string_view::npos) {
      nulsAfterFirst_ += chunk.size();
      if (nulsAfterFirst_ < kNulLookAhead) return true;
    } else {
      binary_ = chunk[other] != '\x1a';
    }
    state_ = TState::kDone;
  }
  return false;
}

TSourceRead ReadSourceBytes(const std::string& name) {
  TReadableFile file = OpenReadable(name);
  if (!file.Open()) return {false, {}, file.Problem};
  const bool drain = file.Standard;
  TSourceBytes source;
  bool wanted = true;
  char buffer[65536];
  long count = 0;
  // Standard input is read on after Take returns false, but the chunks are dropped.
  while ((wanted || drain) && (count = ReadSome(file.Descriptor, buffer, sizeof buffer)) > 0) {
    if (wanted) wanted = source.Take(std::string_view(buffer, static_cast<std::size_t>(count)));
  }
  // Saved before Close, which may change errno.
  const int readError = count < 0 ? errno : 0;
  Close(file);
  if (readError != 0) return {false, {}, std::strerror(readError)};
  if (source.Binary()) {
    return {false, {}, "is a binary file, not CASL source (text follows a 0x00 byte)"};
  }
  return {true, source.Text(), {}};
}

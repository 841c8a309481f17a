/*
 * Cuts a byte stream into lines, one per call, carrying only a pending CR and the overlong stop
 * between calls.
 */
#include "cli/input_lines.h"

std::optional<std::string> TInputLines::Next() {
  if (overlong_) return {};
  std::streambuf& source = *in_.rdbuf();
  using TTraits = std::streambuf::traits_type;
  if (afterCr_) {
    afterCr_ = false;
    if (source.sgetc() == '\n') source.sbumpc();
  }
  std::string line;
  std::size_t length = 0;
  bool any = false;
  for (TTraits::int_type c = source.sbumpc(); c != TTraits::eof(); c = source.sbumpc()) {
    any = true;
    if (c == '\n') return line;
    if (c == '\r') {
      afterCr_ = true;
      return line;
    }
    if (++length > kLongestLine) {
      overlong_ = true;
      return line;
    }
    if (line.size() < keep_) line.push_back(TTraits::to_char_type(c));
  }
  // Bytes without a final line end still make a line; only an immediate end gives nothing.
  if (!any) return {};
  return line;
}

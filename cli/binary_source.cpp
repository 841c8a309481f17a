/*
 * Looks for a non-NUL byte after the first NUL, ahead of any 0x1A.
 */
#include "cli/binary_source.h"

bool IsBinarySource(std::string_view bytes) {
  // Without a 0x1A, find gives npos and substr keeps all bytes.
  const std::string_view text = bytes.substr(0, bytes.find('\x1a'));
  const std::size_t nul = text.find('\0');
  return nul != std::string_view::npos &&
         text.find_first_not_of('\0', nul) != std::string_view::npos;
}

#pragma once

#include <string_view>

#include "assembler/asm_types.h"

// Splits a test source at every line feed; "a\nb" gives two lines, "" one empty line.
inline TSourceLines SourceOf(std::string_view text) {
  TSourceLines lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    lines.emplace_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return lines;
    start = end + 1;
  }
}

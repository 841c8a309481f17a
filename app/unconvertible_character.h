#pragma once

#include <string>

// A character of a Unicode text that cp932 lacks, which the conversion would turn into '?': its
// 1-based line, its 1-based column counted in cp932 bytes as the caret text counts it, the
// character itself (UTF-8) and its code point.
struct TUnconvertibleCharacter {
  int Line = 0;
  int Column = 0;
  std::string Character;
  char32_t Code = 0;
};

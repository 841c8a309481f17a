#pragma once

#include <cstddef>
#include <string_view>

// Byte-level reading of cp932 text (Shift-JIS as Windows code page 932), as the editor's search
// and context help see the text: a double-byte character is a lead byte (0x81 to 0x9F or 0xE0
// to 0xFC) followed by any byte, and its second byte never counts as a letter or a digit of its
// own, even where it has the code of one ("ア" is 0x83 0x41).

constexpr bool IsCp932LeadByte(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// The ASCII digits and letters: the bytes that make up a word.
constexpr bool IsWordByte(unsigned char b) {
  return (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z');
}

// The functions below read any text that has size() and operator[] giving a char: a
// std::string_view, or a text kept in two pieces.

// Whether the byte at `pos` is the second byte of a double-byte character. A byte that is not
// in the lead range always ends a character, so the bytes after the last such byte before
// `pos` pair up from there: the answer costs as many steps as the run of lead-range bytes
// just before `pos`.
template <typename Text>
bool IsTrailByte(const Text& text, std::size_t pos) {
  std::size_t k = pos;
  while (k > 0 && IsCp932LeadByte(static_cast<unsigned char>(text[k - 1]))) --k;
  return (pos - k) % 2 == 1;
}

// Whether a character starts at `pos` (the end of the text counts as a start).
template <typename Text>
bool IsCharacterStart(const Text& text, std::size_t pos) {
  return pos >= text.size() || !IsTrailByte(text, pos);
}

// A byte of a word at `pos`: an ASCII digit or letter that is a character of its own.
template <typename Text>
bool IsWordCharacter(const Text& text, std::size_t pos) {
  return pos < text.size() && IsWordByte(static_cast<unsigned char>(text[pos])) &&
         !IsTrailByte(text, pos);
}

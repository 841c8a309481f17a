/*
 * Converts the port bits from their hexadecimal input form and to their binary output form; the
 * two texts differ, so the output cannot be parsed back.
 */
#include "app/port_bits_text.h"

#include <charconv>
#include <system_error>

std::optional<TPortBits> ParsePortBits(std::string_view text) {
  if (text.size() != 6 || text[4] != ':' || (text[5] != '0' && text[5] != '1')) return {};
  const char* end = text.data() + 4;
  unsigned word = 0;
  const auto [stop, error] = std::from_chars(text.data(), end, word, 16);
  if (error != std::errc() || stop != end) return {};
  TPortBits bits{};
  // For "0003" the shifts by 1 and 0 set bits 14 and 15.
  for (int i = 0; i < 16; ++i) bits[i] = (word >> (15 - i)) & 1;
  bits[kParityBit] = text[5] == '1';
  return bits;
}

std::string FormatPortBits(const TPortBits& bits) {
  std::string text;
  for (int i = 0; i < 16; ++i) text.push_back(bits[i] ? '1' : '0');
  text.push_back(':');
  text.push_back(bits[kParityBit] ? '1' : '0');
  return text;
}

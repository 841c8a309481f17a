/*
 * Goes through the text byte by byte as unsigned values, since bytes of 0x80 and up could
 * otherwise be negative and pass for control bytes.
 */
#include "app/printable_text.h"

std::string PrintableText(std::string_view text) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::string printable;
  printable.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      printable += "\\x";
      printable += kDigits[byte >> 4];
      printable += kDigits[byte & 0xF];
    } else {
      printable += c;
    }
  }
  return printable;
}

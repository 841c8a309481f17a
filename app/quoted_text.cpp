#include "app/quoted_text.h"

std::string Quoted(std::string_view text) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A byte 10xxxxxx continues the character before it.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (characters++ == kMaxQuotedCharacters) return "'" + std::string(text.substr(0, i)) + "…'";
  }
  return "'" + std::string(text) + "'";
}

#pragma once

#include <string>
#include <string_view>

// The text with every control byte (0x00 to 0x1F, 0x7F) written as \xNN, so that a line of a
// report or a message for a person stays one line, shows every byte, and a NUL cannot cut it
// short. Bytes of UTF-8 and cp932 characters are kept.
std::string PrintableText(std::string_view text);

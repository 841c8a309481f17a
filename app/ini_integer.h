#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Reads a settings value as a 32-bit integer: decimal with an optional sign, or hexadecimal
// after "0x", "0X" or "$" with one to eight digits (taken as a 32-bit pattern, so "$FFFFFFF2" is
// -14). Anything else, a decimal value outside the 32-bit range included, is no integer.
std::optional<std::int32_t> ParseIniInteger(std::string_view text);

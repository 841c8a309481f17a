#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "machine/machine_types.h"

// The operand syntax of CASL: registers, numerals, constants and section attributes.

// 0 to 4 for a register name; 14 for any other non-empty text; 15 for the empty text.
int ParseGR(std::string_view text);
// 0 for the empty text (no index); 1 to 4 for GR1 to GR4; 14 for GR0 (it cannot index);
// 15 for any other text.
int ParseXR(std::string_view text);
inline constexpr int kRegisterIsGR0 = 14;
inline constexpr int kRegisterMalformed = 14;
inline constexpr int kRegisterNotNamed = 15;

// A decimal numeral: an optional "-" and one or more digits, read as a signed 32-bit value.
// Empty for a malformed numeral (a lone "-", any other character, a value outside 32 bits).
std::optional<std::int32_t> ParseDecimal(std::string_view text);
// A decimal numeral checked against the range of one use: malformed first, then the range.
enum class TNumeralCheck : std::uint8_t { Valid, Malformed, OutOfRange };
struct TCheckedNumeral {
  TNumeralCheck Check;
  std::int32_t Value;  // 0 unless Valid
};
TCheckedNumeral CheckDecimal(std::string_view text, std::int32_t low, std::int32_t high);

// The range of a numeral that stands for a word (adr, DC, EQU): signed or unsigned 16 bits.
inline constexpr std::int32_t kWordMin = -32768;
inline constexpr std::int32_t kWordMax = 65535;
// "#" and exactly four characters 0 to 9 or A to F.
std::optional<TWord> ParseHexConstant(std::string_view text);
// A character constant: a quote, the bytes of the constant, a different closing quote.
bool IsCharacterConstant(std::string_view field);

// The attribute number of a SECT operand (empty means CODE); empty for a name not in the table.
std::optional<int> SectionAttributeOf(std::string_view text);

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
// "#" and exactly four characters 0 to 9 or A to F.
std::optional<TWord> ParseHexConstant(std::string_view text);
// A character constant: a quote, the bytes of the constant, a different closing quote.
bool IsCharacterConstant(std::string_view field);

// The attribute number of a SECT operand (empty means CODE); empty for a name not in the table.
std::optional<int> SectionAttributeOf(std::string_view text);

/*
 * Reads the parts of an operand from text and reports failure through return values, either an
 * empty optional or a code. The two register parsers share one name lookup and differ in how they
 * code the special cases. 14 has two meanings, so a caller must know which of them returned it.
 */
#include "assembler/operand_syntax.h"

#include <algorithm>
#include <charconv>

#include "assembler/operation_table.h"
#include "assembler/source_text.h"

namespace {

// The register number named by the text, or empty when it is no register name.
std::optional<int> RegisterNumberOf(std::string_view text) {
  const auto name = std::find(kRegisterNames.begin(), kRegisterNames.end(), text);
  if (name == kRegisterNames.end()) return std::nullopt;
  // Names five places apart in the table share a number: position 7 gives 2, the same as position
  // 2.
  return static_cast<int>(name - kRegisterNames.begin()) % 5;
}

constexpr bool IsHexDigit(char c) {
  return IsDigit(c) || (c >= 'A' && c <= 'F');
}

}  // namespace

int ParseGR(std::string_view text) {
  if (text.empty()) return kRegisterNotNamed;
  return RegisterNumberOf(text).value_or(kRegisterMalformed);
}

int ParseXR(std::string_view text) {
  if (text.empty()) return 0;
  // Unlike in ParseGR, an unknown name is not malformed here but "not named", which lets the
  // caller try the text as something else.
  const std::optional<int> number = RegisterNumberOf(text);
  if (!number) return kRegisterNotNamed;
  return *number == 0 ? kRegisterIsGR0 : *number;
}

std::optional<std::int32_t> ParseDecimal(std::string_view text) {
  // from_chars takes exactly an optional "-" and digits, and refuses values outside 32 bits.
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars succeeds on "12A" with 12 and stops at the "A", so the end must be checked too.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

TCheckedNumeral CheckDecimal(std::string_view text, std::int32_t low, std::int32_t high) {
  const std::optional<std::int32_t> value = ParseDecimal(text);
  if (!value) return {TNumeralCheck::Malformed, 0};
  if (*value < low || *value > high) return {TNumeralCheck::OutOfRange, 0};
  return {TNumeralCheck::Valid, *value};
}

std::optional<TWord> ParseHexConstant(std::string_view text) {
  if (text.size() != 5 || text[0] != '#') return std::nullopt;
  TWord value = 0;
  for (const char c : text.substr(1)) {
    if (!IsHexDigit(c)) return std::nullopt;
    // "#001F" goes 0, 0, 1, then 1 * 16 + 15 = 31; four digits cannot exceed a 16-bit word.
    value = static_cast<TWord>(value * 16 + (IsDigit(c) ? c - '0' : c - 'A' + 10));
  }
  return value;
}

bool IsCharacterConstant(std::string_view field) {
  // The size test keeps a lone quote from counting as both the opening and the closing one.
  return field.size() >= 2 && field.front() == kQuote && field.back() == kQuote;
}

std::optional<int> SectionAttributeOf(std::string_view text) {
  if (text.empty()) return 0;
  const auto name = std::find(kSectionAttributes.begin(), kSectionAttributes.end(), text);
  if (name == kSectionAttributes.end()) return std::nullopt;
  return static_cast<int>(name - kSectionAttributes.begin());
}

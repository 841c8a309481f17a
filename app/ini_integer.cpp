/*
 * Picks the base from the value's prefix and hands the remaining digits to one strict parser,
 * which accepts them only if every character was used.
 */
#include "app/ini_integer.h"

#include <charconv>

namespace {

// The whole text as one number; from_chars takes a minus sign only for signed types.
template <typename T>
std::optional<T> ParseWhole(std::string_view digits, int base) {
  T value{};
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, value, base);
  if (digits.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::optional<std::int32_t> ParseHex(std::string_view digits) {
  // The range check alone would let through nine digits with leading zeros, such as "000000001".
  if (digits.size() > 8) return std::nullopt;
  const auto value = ParseWhole<std::uint32_t>(digits, 16);
  if (!value) return std::nullopt;
  return static_cast<std::int32_t>(*value);
}

}  // namespace

std::optional<std::int32_t> ParseIniInteger(std::string_view text) {
  if (text.starts_with("0x") || text.starts_with("0X")) return ParseHex(text.substr(2));
  if (text.starts_with("$")) return ParseHex(text.substr(1));
  if (text.starts_with("+")) {
    text.remove_prefix(1);
    // Without this test "+-5" would lose its plus and be read as -5.
    if (text.starts_with("-")) return std::nullopt;
  }
  return ParseWhole<std::int32_t>(text, 10);
}

/*
 * Reads unsigned numerals, choosing the base by prefix, and reports malformed and too large input
 * apart.
 */
#include "app/number_text.h"

#include <charconv>
#include <system_error>

namespace {

TNumberText ReadDigits(std::string_view text, int base) {
  TNumberText number;
  // A prefix alone, such as "0x", arrives here empty and stays kMalformed.
  if (text.empty()) return number;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number.Value, base);
  // Tested before the range error, so that an overlong number with a trailing letter counts as
  // malformed, not as too large.
  if (stop != end) return number;  // also a sign or a blank, which from_chars leaves unread
  if (error == std::errc::result_out_of_range) {
    number.Status = TNumberText::TStatus::kTooLarge;
  } else if (error == std::errc()) {
    number.Status = TNumberText::TStatus::kOk;
  }
  return number;
}

}  // namespace

TNumberText ReadDecimal(std::string_view text) {
  return ReadDigits(text, 10);
}

TNumberText ReadDecimalOrHex(std::string_view text) {
  if (text.starts_with("0x") || text.starts_with("0X")) return ReadDigits(text.substr(2), 16);
  if (text.starts_with("#")) return ReadDigits(text.substr(1), 16);
  return ReadDigits(text, 10);
}

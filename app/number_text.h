#pragma once

#include <cstdint>
#include <string_view>

// Numbers as the command line and the test files write them.
struct TNumberText {
  enum class TStatus { kOk, kMalformed, kTooLarge };
  TStatus Status = TStatus::kMalformed;
  std::uint64_t Value = 0;
};

// A decimal numeral of digits only (no sign, no blanks); kTooLarge above 2^64 - 1.
TNumberText ReadDecimal(std::string_view text);

// A decimal numeral, or hexadecimal digits after "0x", "0X" or "#" (digits in either case).
TNumberText ReadDecimalOrHex(std::string_view text);

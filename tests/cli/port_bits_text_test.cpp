/*
 * Checks the conversion between port bits and their text of four hexadecimal digits, a colon and a
 * parity bit.
 */
#include "app/port_bits_text.h"

#include <gtest/gtest.h>

namespace {

TEST(PortBitsText, BitZeroIsTheMostSignificantDigitBit) {
  const auto bits = ParsePortBits("8003:1");
  ASSERT_TRUE(bits);
  // The digit 8 sets element 0, the digit 3 elements 14 and 15; element 16 is the parity bit.
  const TPortBits expected = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1};
  EXPECT_EQ(*bits, expected);
  EXPECT_EQ(FormatPortBits(*bits), "1000000000000011:1");
}

TEST(PortBitsText, DigitsInEitherCaseGiveTheSameBits) {
  EXPECT_EQ(ParsePortBits("beef:0"), ParsePortBits("BEEF:0"));
  EXPECT_EQ(FormatPortBits(*ParsePortBits("beEF:0")), "1011111011101111:0");
}

}  // namespace

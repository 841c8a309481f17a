/*
 * Checks the text lines that ListingLines makes from assembled rows. One test covers the alignment
 * of columns over rows of different kinds, the other a row whose words are too long for their
 * column. Both compare complete lines, so a single blank too many fails them.
 */
#include "cli/listing_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Takes the fields in the order of TListingRow, so that rows without operand or comment can leave
// them out.
TListingRow Row(int line, TWord address, std::uint8_t opCode, std::string words, std::string label,
                std::string operation, std::string operand = "", std::string comment = "") {
  return {line, address, opCode, words, label, operation, operand, comment};
}

TEST(ListingText, AlignsTheCodeViewerColumns) {
  const std::vector<TListingRow> rows = {
      Row(0, 0, 0xF0, "", "PROG", "START"),
      Row(1, 0, 0x10, "1010 0004 ", "", "LD", "GR1,DATA", "; load"),
      Row(2, 2, 0x81, "8100 0000 ", "", "RET"),
      Row(3, 4, 0xF2, "0005 ", "DATA", "DC", "5"),
      Row(4, 5, 0xF3, "0000 \x81\x7e 3\x8c\xea", "BUF", "DS", "3"),  // "0000 × 3語"
      Row(5, 0x1234, 0xF1, "", "", "END"),
      Row(6, 0xABCD, 0, "", "", "", "", "; the end"),
      Row(7, 0x00FF, 0xF7, "", "SIZE", "EQU", "255"),
  };
  const std::vector<std::string> expected = {
      "1  0000               PROG  START",
      "2  0000  1010 0004          LD     GR1,DATA  ; load",
      "3  0002  8100 0000          RET",
      "4  0004  0005         DATA  DC     5",
      "5  0005  0000 \x81\x7e 3\x8c\xea  BUF   DS     3",
      "6                           END",
      "7                     ; the end",  // where the label column begins
      "8  00FF               SIZE  EQU    255",
  };
  EXPECT_EQ(ListingLines(rows), expected);
}

TEST(ListingText, ALongCharacterConstantPushesOnlyItsOwnRow) {
  const std::string words = "0041 0042 0043 0044 0045 0046 ";
  const std::vector<TListingRow> rows = {
      Row(8, 0x10, 0xF2, words, "TEXT", "DC", "'ABCDEF'", "; six"),
      Row(9, 0x16, 0xF2, "0001 ", "ONE", "DC", "1"),
  };
  // Line numbers are aligned to the right. The six words push TEXT outward, but ONE does not move
  // out with it.
  const std::vector<std::string> expected = {
      " 9  0010  " + words + "  TEXT  DC  'ABCDEF'  ; six",
      "10  0016  0001                  ONE   DC  1",
  };
  EXPECT_EQ(ListingLines(rows), expected);
}

}  // namespace

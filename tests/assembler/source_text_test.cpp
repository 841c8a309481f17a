/*
 * Checks the assembler's text helpers on literal inputs, from splitting operand fields and cutting
 * text out of lines to reading registers, numerals, constants and mnemonics. Positions pair a byte
 * column counted from 1 with a length, while line indexes count from 0. The register parsers
 * signal refusal by a special number, and the decimal and hexadecimal parsers by an empty
 * optional. The tests share no state and can run in any order.
 */
#include "assembler/source_text.h"

#include <gtest/gtest.h>

#include <string>

#include "assembler/operand_syntax.h"
#include "assembler/operation_table.h"

namespace {

TEST(OperandItems, CountStopsAtTheFirstEmptyItem) {
  EXPECT_EQ(OperandCount("GR1,A,GR2"), 3);
  EXPECT_EQ(OperandCount("GR1,,GR2"), 1);
  EXPECT_EQ(OperandCount(""), 0);
  EXPECT_EQ(OperandCount("A,,B"), 1);
  EXPECT_EQ(OperandCount(",A"), 0);
  EXPECT_EQ(OperandCount("A,"), 1);
  EXPECT_EQ(OperandCount("'A,B'"), 2);  // commas split inside quotes as well
}

TEST(OperandItems, ItemsArePositionsRelativeToTheText) {
  EXPECT_EQ(OperandItem("GR1,A,GR2", 1), TFieldPos(1, 3));
  EXPECT_EQ(OperandItem("GR1,A,GR2", 2), TFieldPos(5, 1));
  EXPECT_EQ(OperandItem("GR1,A,GR2", 3), TFieldPos(7, 3));
  // Past the last item the length alone is checked; the start column is left open.
  EXPECT_EQ(OperandItem("GR1,A,GR2", 4).Length(), 0);
  // OperandCount gives 1 for this text, but a lookup by number passes over the empty item: A is
  // byte 1, the commas are 2 and 3, B is 4.
  EXPECT_EQ(OperandItem("A,,B", 3), TFieldPos(4, 1));
  EXPECT_EQ(OperandItemText("GR1,A,GR2", 3), "GR2");
  // An item of the operand field at column 9 starting at its fifth byte is at column 13.
  EXPECT_EQ(ItemPosInLine(TFieldPos(9, 9), TFieldPos(5, 1)), TFieldPos(13, 1));
}

TEST(FieldText, CutsAtTheLineAndNamesNoByteOutsideIt) {
  // The first line has 13 bytes, so column 13 is its last one, and 14 and 0 both lie outside.
  const TSourceLines lines = {"LOOP LD GR1,A", "X"};
  EXPECT_EQ(FieldText(lines, 0, TFieldPos(6, 2)), "LD");
  EXPECT_EQ(FieldText(lines, 0, TFieldPos(9, 255)), "GR1,A");
  EXPECT_EQ(FieldText(lines, 0, TFieldPos(13, 10)), "A");
  EXPECT_EQ(FieldText(lines, 0, TFieldPos(14, 1)), "");
  EXPECT_EQ(FieldText(lines, 0, TFieldPos(0, 255)), "");
  EXPECT_EQ(FieldText(lines, 2, TFieldPos(1, 1)), "");
  EXPECT_EQ(FieldText(lines, -1, TFieldPos(1, 1)), "");
  // B is byte 256. The result "A" shows that text ends at column 255 even when the line goes on.
  const std::string longLine = std::string(255, 'A') + "B";
  EXPECT_EQ(FieldText(longLine, TFieldPos(255, 255)), "A");
}

TEST(EndOfSource, DropsOnlyAnEmptyOrEndOfFileLastLine) {
  struct TCase {
    TSourceLines In;
    TSourceLines Out;
  };
  // One call drops one line at most: {"A", "\x1A", ""} loses the empty line and keeps the mark
  // before it.
  const TCase cases[] = {
      {{"A", ""}, {"A"}},     {{"A", "\x1A rest"}, {"A"}},        {{"", ""}, {""}},
      {{"", "A"}, {"", "A"}}, {{"A", "\x1A", ""}, {"A", "\x1A"}}, {{}, {}},
  };
  for (const TCase& c : cases) {
    TSourceLines lines = c.In;
    ApplyEndOfSource(lines);
    EXPECT_EQ(lines, c.Out);
  }
}

// 14 and 15 are no register numbers. An empty index operand gives 0, so an explicit GR0 or 0 must
// give something else, here 14.
TEST(Registers, GeneralAndIndexRegisterNames) {
  EXPECT_EQ(ParseGR("GR3"), 3);
  EXPECT_EQ(ParseGR("3"), 3);
  EXPECT_EQ(ParseGR("0"), 0);
  EXPECT_EQ(ParseGR("5"), 14);
  EXPECT_EQ(ParseGR("gr1"), 14);
  EXPECT_EQ(ParseGR(""), 15);
  EXPECT_EQ(ParseXR("GR0"), 14);
  EXPECT_EQ(ParseXR("0"), 14);
  EXPECT_EQ(ParseXR("X"), 15);
  EXPECT_EQ(ParseXR(""), 0);
  EXPECT_EQ(ParseXR("GR4"), 4);
  EXPECT_EQ(ParseXR("1"), 1);
}

TEST(Numerals, DecimalNumeralsAreSigned32BitValues) {
  EXPECT_EQ(ParseDecimal("-1"), -1);
  EXPECT_EQ(ParseDecimal("0065535"), 65535);
  // Written as a difference because 2147483648 does not fit in a 32-bit int.
  EXPECT_EQ(ParseDecimal("-2147483648"), -2147483647 - 1);
  for (const char* malformed : {"", "-", "1-", "+1", "1 ", "2147483648", "A1", "--1"}) {
    EXPECT_FALSE(ParseDecimal(malformed).has_value()) << malformed;
  }
  EXPECT_EQ(CheckDecimal("256", 0, 255).Check, TNumeralCheck::OutOfRange);
  // A numeral beyond 32 bits counts as malformed, although it is all digits; 256 parses and then
  // fails the range.
  EXPECT_EQ(CheckDecimal("99999999999", 0, 255).Check, TNumeralCheck::Malformed);
  EXPECT_EQ(CheckDecimal("-0", 0, 255).Value, 0);
}

TEST(Numerals, HexadecimalConstantsHaveExactlyFourDigits) {
  EXPECT_EQ(ParseHexConstant("#FFFF"), 0xFFFF);
  EXPECT_EQ(ParseHexConstant("#0A1B"), 0x0A1B);
  for (const char* malformed : {"#FFF", "#12G4", "#ffff", "#00000", "FFFF", "#"}) {
    EXPECT_FALSE(ParseHexConstant(malformed).has_value()) << malformed;
  }
}

TEST(Constants, CharacterConstantsAndSectionAttributes) {
  EXPECT_TRUE(IsCharacterConstant("''"));
  EXPECT_TRUE(IsCharacterConstant("'A''B'"));
  EXPECT_FALSE(IsCharacterConstant("'"));
  EXPECT_FALSE(IsCharacterConstant("'AB"));
  EXPECT_EQ(SectionAttributeOf(""), 0);
  EXPECT_EQ(SectionAttributeOf("DATA"), 1);
  EXPECT_EQ(SectionAttributeOf("STACK"), 2);
  EXPECT_FALSE(SectionAttributeOf("Data").has_value());
}

TEST(OperationTable, LookupIsExactAndEveryCodeFindsItsRow) {
  EXPECT_EQ(OperationCodeOf("LD"), ocLD);
  EXPECT_EQ(OperationCodeOf("NOP"), ocNOP);
  EXPECT_EQ(OperationCodeOf("ld"), kOpNone);
  EXPECT_EQ(OperationCodeOf("L"), kOpNone);
  EXPECT_EQ(OperationCodeOf(""), kOpNone);
  EXPECT_EQ(OperationRowOf(0), nullptr);
  EXPECT_EQ(OperationRowOf(0x13), nullptr);
  // The round trip also catches a code used twice: the lookup could return one of the two rows
  // only, and the other row's mnemonic would differ.
  for (const TOperationRow& row : kOperationTable) {
    EXPECT_EQ(OperationCodeOf(row.Mnemonic), row.Code) << row.Mnemonic;
    ASSERT_NE(OperationRowOf(row.Code), nullptr) << row.Mnemonic;
    EXPECT_EQ(OperationRowOf(row.Code)->Mnemonic, row.Mnemonic);
    // The Ext marks and the range test of the passes agree.
    EXPECT_EQ(row.ExtendedOnly, IsExtendedOnly(row.Code)) << row.Mnemonic;
  }
}

}  // namespace

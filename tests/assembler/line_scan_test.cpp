/*
 * Checks how ScanLine cuts one source line into label, operation, operand and comment, and which
 * error it reports first. Two tables drive parameterised tests: one pairs a line and mode with an
 * expected error and its position, the other lists the fields of lines that scan without error.
 * Positions count bytes from column 1. A separate test takes a line of exactly 255 bytes, where a
 * field after the last byte has no column of its own.
 */
#include "assembler/line_scan.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "assembler/operation_table.h"
#include "assembler/source_text.h"

namespace {

// Column and Length bound the offending bytes: in "LOOP LDX GR1,A" the label fills columns 1 to 4,
// so the unknown operation is at 6 with length 3. Text standing where a comment should begin
// expects length 255 whatever its real size, as for the five bytes of "extra" at column 16.
struct TScanErrorCase {
  std::string Line;
  bool Extended;
  TAsmErrorCode Code;  // aeNone: clean
  int Column;
  int Length;
  // GoogleTest finds this friend through the argument's type and uses it to name the case by its
  // source line; without it the struct would be printed as raw bytes.
  friend void PrintTo(const TScanErrorCase& c, std::ostream* os) { *os << '"' << c.Line << '"'; }
};

class LineScanErrors : public testing::TestWithParam<TScanErrorCase> {};

TEST_P(LineScanErrors, ReportsTheFirstErrorAtItsPosition) {
  const TScanErrorCase& c = GetParam();
  const TLineScan scan = ScanLine(c.Line, c.Extended);
  EXPECT_EQ(scan.ErrorCode, c.Code) << '"' << c.Line << '"';
  // The position is compared only when an error is expected, so the 0, 0 of the aeNone rows is not
  // checked.
  if (c.Code != aeNone) {
    EXPECT_EQ(scan.ErrorPos, TFieldPos(c.Column, c.Length)) << '"' << c.Line << '"';
  }
}

// The EI line appears twice to show that the mode alone decides whether it is refused. In "  DC
// 'AB' 'C'" the blank after the closing quote at column 9 ends the operand, so the second quote,
// at column 11, is reported as a comment without a semicolon.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineScanErrors,
    testing::Values(TScanErrorCase{"LABEL1 LD GR1,A", false, aeNone, 0, 0},
                    TScanErrorCase{"LABEL12 LD GR1,A", false, aeLabelTooLong, 7, 0},
                    // The seventh character, not the eighth.
                    TScanErrorCase{"ABCDEFGH LD GR1,A", false, aeLabelTooLong, 7, 0},
                    TScanErrorCase{"1LOOP LD GR1,A", false, aeLabelFirstLetter, 1, 1},
                    TScanErrorCase{"\x82\xA0 RET", false, aeLabelFirstLetter, 1, 1},
                    // Left to right: the first column before the later ones.
                    TScanErrorCase{"1A%B LD GR1,A", false, aeLabelFirstLetter, 1, 1},
                    TScanErrorCase{"LO%P LD GR1,A", false, aeLabelCharacter, 3, 1},
                    TScanErrorCase{"LOOP ld GR1,A", false, aeOperationCharacter, 6, 1},
                    TScanErrorCase{"LOOP LDX GR1,A", false, aeUnknownOperation, 6, 3},
                    TScanErrorCase{"     EI", false, aeExtendedOperation, 6, 2},
                    TScanErrorCase{"     EI", true, aeNone, 0, 0},
                    TScanErrorCase{"     LD GR1,A*2", false, aeOperandCharacter, 14, 1},
                    TScanErrorCase{"     LD GR1,a", false, aeOperandCharacter, 13, 1},
                    TScanErrorCase{"     LD GR1,A  extra", false, aeCommentWithoutSemicolon, 16,
                                   255},
                    TScanErrorCase{"     LD GR1,A  ;extra", false, aeNone, 0, 0},
                    TScanErrorCase{"     LD GR1,A ;\x82\xA0 \x1A", false, aeNone, 0, 0},
                    TScanErrorCase{"", false, aeCommentWithoutSemicolon, 1, 255},
                    TScanErrorCase{" \t  ", false, aeNone, 0, 0},
                    TScanErrorCase{";", false, aeNone, 0, 0},
                    TScanErrorCase{"LOOP\tLD\tGR1,A", false, aeNone, 0, 0},
                    TScanErrorCase{"  DC 'a b;c'", false, aeNone, 0, 0},
                    TScanErrorCase{"  DC 'AB' 'C'", false, aeCommentWithoutSemicolon, 11, 255},
                    // A label on a line without operation names no address.
                    TScanErrorCase{"LABEL", false, aeUnknownOperation, 6, 0},
                    TScanErrorCase{"LABEL   ; no operation", false, aeUnknownOperation, 9, 0}));

// A field that is absent has length 0 and the column where the scan stopped. Without a comment,
// CommentColumn is one past the line: "LABEL1 LD GR1,A" has 15 bytes and expects 16.
struct TScanFieldsCase {
  std::string Line;
  int LabelLength;
  int OpCode;
  TFieldPos OpField;
  TFieldPos OperandField;
  int CommentColumn;
  friend void PrintTo(const TScanFieldsCase& c, std::ostream* os) { *os << '"' << c.Line << '"'; }
};

class LineScanFields : public testing::TestWithParam<TScanFieldsCase> {};

TEST_P(LineScanFields, CutsTheLineIntoItsFields) {
  const TScanFieldsCase& c = GetParam();
  // Extended mode is used for every row because the table includes SECT.
  const TLineScan scan = ScanLine(c.Line, true);
  EXPECT_EQ(scan.ErrorCode, aeNone);
  EXPECT_EQ(scan.LabelLength, c.LabelLength);
  EXPECT_EQ(scan.OpCode, c.OpCode);
  EXPECT_EQ(scan.OpField, c.OpField);
  EXPECT_EQ(scan.OperandField, c.OperandField);
  EXPECT_EQ(scan.CommentColumn, c.CommentColumn);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineScanFields,
    testing::Values(TScanFieldsCase{"LOOP LD GR1,A ;c", 4, ocLD, {6, 2}, {9, 5}, 15},
                    TScanFieldsCase{"LABEL1 LD GR1,A", 6, ocLD, {8, 2}, {11, 5}, 16},
                    // Blanks and ";" inside quotes belong to the operand.
                    TScanFieldsCase{"  DC 'A B;C'", 0, kOpDC, {3, 2}, {6, 7}, 13},
                    // A missing closing quote takes the rest of the line.
                    TScanFieldsCase{"  DC 'AB ;C", 0, kOpDC, {3, 2}, {6, 6}, 12},
                    TScanFieldsCase{";abc", 0, 0, {1, 0}, {1, 0}, 1},
                    TScanFieldsCase{" \t ", 0, 0, {4, 0}, {4, 0}, 4},
                    TScanFieldsCase{"X SECT", 1, kOpSECT, {3, 4}, {7, 0}, 7},
                    // Only the first 255 bytes are seen.
                    TScanFieldsCase{
                        "  RET" + std::string(300, ' ') + "X", 0, ocRET, {3, 3}, {255, 0}, 0}));

// A 255-byte line whose operation ends at its last byte: the columns one past the line neither
// wrap to 0 nor name a byte of the line.
TEST(LineScan, ColumnsPastAFullLineNameNoByte) {
  // 252 blanks and three letters put RET in columns 253 to 255, the last ones the scan sees.
  const std::string line = std::string(252, ' ') + "RET";
  const TLineScan scan = ScanLine(line, false);
  EXPECT_EQ(scan.ErrorCode, aeNone);
  EXPECT_EQ(scan.OpField, TFieldPos(253, 3));
  // The operand would begin at column 256. The expected column is 255, where the T of RET stands,
  // so the length of 0 is what keeps the field empty.
  EXPECT_EQ(scan.OperandField, TFieldPos(255, 0));
  EXPECT_EQ(FieldText(line, scan.OperandField), "");
  // Even a request for 255 bytes from the comment column must return nothing on a full line.
  EXPECT_EQ(FieldText(line, TFieldPos(scan.CommentColumn, 255)), "");
}

}  // namespace

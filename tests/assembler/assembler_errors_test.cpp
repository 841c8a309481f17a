/*
 * Runs small faulty CASL sources through the assembler and checks which single error comes back,
 * with its code, line and marked columns. Each table row goes through one shared test body that
 * builds its own assembler, so no state passes between cases. The tables follow the assembler's
 * passes: the scan, layout (pass 2), entry points (pass 3), declarations (pass 4) and code
 * generation (pass 5). When a source has several faults, the earlier pass wins even if its fault
 * stands on a later line. A change in the order of checks therefore shows up here as a different
 * code or position.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "assembler/casl_assembler.h"
#include "source_lines.h"

namespace {

// The two values name the mode in each row. The mode matters to the result: EI in a standard
// program is itself the error aeExtendedOperation.
constexpr bool kStandard = false;
constexpr bool kExtended = true;

struct TErrorCase {
  std::string Name;
  std::string Source;
  bool Extended;
  TAsmErrorCode Code;
  int Line;
  // Counted from 1, and the leading blank of a line without a label counts too.
  int Column;
  // 0 marks a place where something is missing: after " DC 'AB" the closing quote is expected at
  // column 8, just past the text. 255 from column 1 stands for the line as a whole, even an empty
  // one.
  int Length;
  // GoogleTest finds this by argument lookup and prints the name in failures; without it the
  // struct would appear as raw bytes.
  friend void PrintTo(const TErrorCase& c, std::ostream* os) { *os << c.Name; }
};

// Test names carry the case's name.
std::string CaseName(const testing::TestParamInfo<TErrorCase>& info) {
  // Names must be unique within one suite and hold only characters a test name allows. PassOrder
  // can stand in two suites because the suite's prefix is part of the full name.
  return info.param.Name;
}

class AssemblerErrors : public testing::TestWithParam<TErrorCase> {};

TEST_P(AssemblerErrors, ReportsTheFirstErrorOfTheAssembly) {
  const TErrorCase& c = GetParam();
  TCaslAssembler assembler;
  // The load address goes in through this variable. The cases look only at the error, so its value
  // afterwards is not checked.
  TWord address = 0;
  const TAsmError error = assembler.AssembleSource(SourceOf(c.Source), c.Extended, address);
  // The three checks do not stop the test, so a failure shows a wrong code together with the
  // position that came with it.
  EXPECT_EQ(error.Code, c.Code);
  EXPECT_EQ(error.Line, c.Line);
  EXPECT_EQ(error.Pos, TFieldPos(c.Column, c.Length))
      << "column " << error.Pos.Column() << " length " << error.Pos.Length();
}

// Programs whose only fault is the one named.
INSTANTIATE_TEST_SUITE_P(
    Scan, AssemblerErrors,
    testing::Values(TErrorCase{"EmptyLineBetweenInstructions", "P START\n RET\n\n RET\n END",
                               kStandard, aeCommentWithoutSemicolon, 2, 1, 255},
                    TErrorCase{"OnlyComments", ";a\n;b", kStandard, aeNoProgram, 2, 1, 255},
                    TErrorCase{"NoLines", "", kStandard, aeCommentWithoutSemicolon, 0, 1, 255},
                    TErrorCase{"ScanErrorOfALaterLineFirst", "P START\n LD GR1\n ld\n END",
                               kStandard, aeOperationCharacter, 2, 2, 1},
                    TErrorCase{"LabelWithoutOperation", "P START\nHERE ;\n RET\n END", kStandard,
                               aeUnknownOperation, 1, 6, 0},
                    TErrorCase{"ExtendedOperation", "P START\n EI\n END", kStandard,
                               aeExtendedOperation, 1, 2, 2}),
    CaseName);

// A comma splits operands even between quotes, so 'A,B' is a count error over all five characters.
// An empty item counts as well: GR1,,GR2 is marked from column 5 over 8. Malformed and
// out-of-range numbers have separate codes, as 1A and 65536 show for DS.
INSTANTIATE_TEST_SUITE_P(
    Layout, AssemblerErrors,
    testing::Values(
        TErrorCase{"OperandCount", "P START\n LD GR1\n END", kStandard, aeOperandCount, 1, 5, 3},
        TErrorCase{"OperandCountWithEmptyItem", "P START\n LD GR1,,GR2\n END", kStandard,
                   aeOperandCount, 1, 5, 8},
        TErrorCase{"CommaInCharacterConstant", "P START\n DC 'A,B'\n END", kStandard,
                   aeOperandCount, 1, 5, 5},
        TErrorCase{"OperandOnRet", "P START\n RET 1\n END", kStandard, aeOperandCount, 1, 6, 1},
        TErrorCase{"SecondStart", "P START\nQ START\n END", kStandard, aeStartTwice, 1, 3, 5},
        TErrorCase{"StartWithoutEnd", "P START\n RET", kStandard, aeEndMissing, 1, 1, 255},
        TErrorCase{"DsTooLarge", "P START\n DS 65536\n END", kStandard, aeDsRange, 1, 5, 5},
        TErrorCase{"DsNegative", "P START\n DS -1\n END", kStandard, aeDsRange, 1, 5, 2},
        TErrorCase{"DsMalformed", "P START\n DS 1A\n END", kStandard, aeDsNumeral, 1, 5, 2},
        TErrorCase{"DcLoneQuote", "P START\n DC '\n END", kStandard, aeClosingQuote, 1, 6, 0},
        TErrorCase{"DcUnclosedQuote", "P START\n DC 'AB\n END", kStandard, aeClosingQuote, 1, 8, 0},
        TErrorCase{"EquHexMalformed", "P START\nX EQU #12G4\n RET\n END", kExtended,
                   aeEquHexConstant, 1, 7, 5},
        TErrorCase{"EquLabel", "P START\nX EQU LABEL\n RET\n END", kExtended, aeEquConstant, 1, 7,
                   5},
        TErrorCase{"EquEmpty", "P START\nX EQU\n RET\n END", kExtended, aeEquConstant, 1, 6, 0},
        TErrorCase{"EquWithoutLabel", "P START\n EQU 5\n RET\n END", kExtended, aeEquWithoutLabel,
                   1, 1, 0},
        TErrorCase{"EquTooLarge", "P START\nX EQU 65536\n RET\n END", kExtended, aeEquRange, 1, 7,
                   5},
        TErrorCase{"EquMalformed", "P START\nX EQU 1-\n RET\n END", kExtended, aeEquNumeral, 1, 7,
                   2},
        TErrorCase{"SectAttribute", "P START\n SECT TEXT\n RET\n END", kExtended,
                   aeSectionAttribute, 1, 7, 4},
        // Count checks run in the first sweep, before a DATA line's value is read.
        TErrorCase{"CountBeforeValues", "P START\n SECT DATA\n DS X\n SECT CODE\n LD GR1\n END",
                   kExtended, aeOperandCount, 4, 5, 3},
        // Values are read when their line is placed: CODE before DATA.
        TErrorCase{"ValuesInPlacementOrder", "P START\n SECT DATA\n DS X\n SECT CODE\n DS Y\n END",
                   kExtended, aeDsNumeral, 4, 5, 1},
        // A last program without END whose DATA section stays behind a CODE section that is
        // still open: the walk ends and reports the missing END.
        TErrorCase{"OpenSectionAtTheEndOfThePhase",
                   "P START\nX SECT CODE\n RET\nY SECT DATA\n DC 1", kExtended, aeEndMissing, 4, 1,
                   255}),
    CaseName);

// The operand of START must be a label of the same program: 1 is not a label at all, while X
// defined only in Q is not found from P. Of two lines outside START and END, the first is
// reported.
INSTANTIATE_TEST_SUITE_P(
    EntryPoints, AssemblerErrors,
    testing::Values(TErrorCase{"StartOperandNotALabel", "P START 1\n RET\n END", kStandard,
                               aeStartOperand, 0, 9, 1},
                    TErrorCase{"StartOperandUnknown", "P START X\n RET\n END", kStandard,
                               aeLabelNotFound, 0, 9, 1},
                    TErrorCase{"StartOperandOfAnotherProgram",
                               "P START X\n RET\n END\nQ START\nX RET\n END", kStandard,
                               aeLabelNotFound, 0, 9, 1},
                    TErrorCase{"OutsideStartAndEnd", "P START\n RET\n END\n RET\n RET", kStandard,
                               aeStartMissing, 3, 2, 3},
                    // Pass 2 comes first: its error on a later line wins over pass 3's.
                    TErrorCase{"PassOrder", " RET\nP START\n LD GR1\n END", kStandard,
                               aeOperandCount, 2, 5, 3}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    Declarations, AssemblerErrors,
    testing::Values(
        TErrorCase{"LabelTwiceInAProgram", "P START\nA DC 1\nAB DC 2\nAB DC 3\n END", kStandard,
                   aeLabelDefined, 3, 1, 2},
        TErrorCase{"LabelOnEnd", "P START\n RET\nE END", kStandard, aeLabelNotAllowed, 2, 1, 1},
        TErrorCase{"LabelIsAProgramName", "P START\n RET\n END\nQ START\nP DC 1\n END", kStandard,
                   aeProgramName, 4, 1, 1},
        TErrorCase{"ProgramNameTwice", "P START\n RET\n END\nP START\n RET\n END", kStandard,
                   aeProgramName, 3, 1, 1},
        TErrorCase{"GloblWithoutOperand", "P START\n GLOBL\n RET\n END", kExtended,
                   aeOperandMissing, 1, 7, 0},
        TErrorCase{"GloblUndefined", "P START\n GLOBL X\n RET\n END", kExtended, aeGlobalNotDefined,
                   1, 8, 1},
        TErrorCase{"GloblRepeated", "P START\n GLOBL XY,XY\nXY RET\n END", kExtended, aeGlobalTwice,
                   1, 8, 2},
        TErrorCase{"GloblInTwoPrograms",
                   "P START\n GLOBL X\nX RET\n END\nQ START\n GLOBL X\nX RET\n END", kExtended,
                   aeGlobalTwice, 1, 8, 1},
        TErrorCase{"ExtrnDefinedHere", "P START\n EXTRN X\nX RET\n END", kExtended, aeExternDefined,
                   1, 8, 1},
        TErrorCase{"ExtrnNotGlobal",
                   "P START\n EXTRN A,X\n RET\n END\nQ START\n GLOBL A\nA RET\n END", kExtended,
                   aeExternNotGlobal, 1, 10, 1},
        TErrorCase{"ExtrnOfAProgramName", "P START\n EXTRN Q\n CALL Q\n END\nQ START\n RET\n END",
                   kExtended, aeExternProgramName, 1, 8, 1},
        // A declaration's items come before the label of its own line.
        TErrorCase{"ItemsBeforeLabel", "P START\nL GLOBL X\n RET\n END", kExtended,
                   aeGlobalNotDefined, 1, 9, 1},
        // Pass 4 comes before pass 5: its error on a later line wins.
        TErrorCase{"PassOrder", "P START\n LD GR1,NONE\nA DC 1\nA DC 2\n END", kStandard,
                   aeLabelDefined, 3, 1, 1}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    CodeGeneration, AssemblerErrors,
    testing::Values(
        TErrorCase{"AdrTooLarge", "P START\n LD GR1,65536\n END", kStandard, aeNumeralRange, 1, 9,
                   5},
        TErrorCase{"AdrTooSmall", "P START\n LD GR1,-32769\n END", kStandard, aeNumeralRange, 1, 9,
                   6},
        TErrorCase{"AdrHexadecimal", "P START\n LD GR1,#10\n END", kStandard, aeAddress, 1, 9, 3},
        TErrorCase{"AdrMalformed", "P START\n JMP 1X\n END", kStandard, aeOperandNumeral, 1, 6, 2},
        TErrorCase{"AdrOutOfProgram", "P START\n JMP X\n END\nQ START\nX RET\n END", kStandard,
                   aeLabelNotFound, 1, 6, 1},
        TErrorCase{"AdrNotCutToSixLetters", "P START\n JMP ABCDEFG\nABCDEF RET\n END", kStandard,
                   aeLabelNotFound, 1, 6, 7},
        TErrorCase{"GrFive", "P START\n LD GR5,A\nA DC 0\n END", kStandard, aeGeneralRegister, 1, 5,
                   3},
        TErrorCase{"XrGR0", "P START\n LD GR1,A,GR0\nA DC 0\n END", kStandard, aeIndexGR0, 1, 11,
                   3},
        TErrorCase{"XrNoRegister", "P START\n LD GR1,A,R2\nA DC 0\n END", kStandard,
                   aeIndexRegister, 1, 11, 2},
        TErrorCase{"GrBeforeXr", "P START\n LD GR5,A,GR0\nA DC 0\n END", kStandard,
                   aeGeneralRegister, 1, 5, 3},
        TErrorCase{"XrBeforeAdr", "P START\n JMP X,GR0\n END", kStandard, aeIndexGR0, 1, 8, 3},
        TErrorCase{"PopWithoutRegister", "P START\n POP A\n END", kStandard, aeGeneralRegister, 1,
                   6, 1},
        TErrorCase{"InNumeral", "P START\n IN 1,LEN\nLEN DS 1\n END", kStandard, aeOperandLabel, 1,
                   5, 1},
        TErrorCase{"OutUnknownLength", "P START\n OUT BUF,X\nBUF DS 1\n END", kStandard,
                   aeLabelNotFound, 1, 10, 1},
        TErrorCase{"PortTooLarge", "P START\n OUTPUT 256\n END", kExtended, aePortRange, 1, 9, 3},
        TErrorCase{"PortNegative", "P START\n INPUT -1\n END", kExtended, aePortRange, 1, 8, 2},
        TErrorCase{"PortMalformed", "P START\n OUTPUT 1X\n END", kExtended, aeOperandNumeral, 1, 9,
                   2},
        TErrorCase{"PortHexadecimal", "P START\n OUTPUT #0001\n END", kExtended, aeAddress, 1, 9,
                   5},
        TErrorCase{"PortLabelTooLarge", "P START\nPORT EQU 300\n OUTPUT PORT\n END", kExtended,
                   aePortLabelRange, 2, 9, 4},
        TErrorCase{"DcTooLarge", "P START\n DC 65536\n END", kStandard, aeNumeralRange, 1, 5, 5},
        TErrorCase{"DcMalformed", "P START\n DC 1X\n END", kStandard, aeDcNumeral, 1, 5, 2},
        TErrorCase{"DcHexadecimalShort", "P START\n DC #FFF\n END", kStandard, aeDcHexConstant, 1,
                   5, 4},
        TErrorCase{"DcUnknownLabel", "P START\n DC X\n END", kStandard, aeLabelNotFound, 1, 5, 1},
        // Code is generated in placement order: the CODE line after the DATA line comes first.
        TErrorCase{"PlacementOrder", "P START\n SECT DATA\n DC X\n SECT CODE\n JMP Y\n END",
                   kExtended, aeLabelNotFound, 4, 6, 1}),
    CaseName);

}  // namespace

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "assembler/casl_assembler.h"
#include "source_lines.h"

namespace {

struct TLayoutCase {
  std::string Name;
  std::string Source;
  bool Extended;
  TWord Load;
  TWord Entry;
  std::vector<TWord> Words;
  std::vector<std::pair<int, TWord>> Addresses;  // (line, Address of its record)
  friend void PrintTo(const TLayoutCase& c, std::ostream* os) { *os << c.Name; }
};

// Test names carry the case's name.
std::string CaseName(const testing::TestParamInfo<TLayoutCase>& info) {
  return info.param.Name;
}

class AssemblerLayout : public testing::TestWithParam<TLayoutCase> {};

TEST_P(AssemblerLayout, GeneratesTheWordsAtTheirAddresses) {
  const TLayoutCase& c = GetParam();
  TCaslAssembler assembler;
  TWord address = c.Load;
  const TAsmError error = assembler.AssembleSource(SourceOf(c.Source), c.Extended, address);
  ASSERT_EQ(error.Code, aeNone) << "line " << error.Line;
  EXPECT_EQ(address, c.Entry);
  EXPECT_EQ(assembler.ObjectCode(), c.Words);
  for (const auto& [line, expected] : c.Addresses) {
    EXPECT_EQ(assembler.Records().at(line).Address, expected) << "line " << line;
  }
}

constexpr bool kStandard = false;
constexpr bool kExtended = true;

INSTANTIATE_TEST_SUITE_P(
    Programs, AssemblerLayout,
    testing::Values(
        TLayoutCase{"FiveLines",
                    "PROG START\n LD GR1,DATA\n RET\nDATA DC 5\n END",
                    kStandard,
                    0,
                    0,
                    {0x1010, 0x0004, 0x8100, 0x0000, 0x0005},
                    {{0, 0}, {1, 0}, {2, 2}, {3, 4}, {4, 0}}},
        TLayoutCase{"EntryLabel",
                    "PROG START BEGIN\n LD GR1,DATA\nBEGIN RET\nDATA DC 5\n END",
                    kStandard,
                    0x0100,
                    0x0102,
                    {0x1010, 0x0104, 0x8100, 0x0000, 0x0005},
                    {{0, 0x0102}, {3, 0x0104}}},
        // A START operand is looked up in its own program, cut to six characters.
        TLayoutCase{"EntryLabelCutToSix",
                    "P START ABCDEFG\n RET\nABCDEF EXIT\n END",
                    kStandard,
                    0,
                    2,
                    {0x8100, 0x0000, 0x9200, 0x0000},
                    {}},
        // Program names are known everywhere; the entry is that of the first START.
        TLayoutCase{"CallAnotherProgram",
                    "MAIN START\n CALL SUB\n RET\n END\nSUB START\n RET\n END",
                    kStandard,
                    0,
                    0,
                    {0x8000, 0x0004, 0x8100, 0x0000, 0x8100, 0x0000},
                    {{4, 4}}},
        TLayoutCase{"SameLabelInTwoPrograms",
                    "A START\nX DC 1\n END\nB START\nX DC 2\n LD GR1,X\n END",
                    kStandard,
                    0,
                    0,
                    {0x0001, 0x0002, 0x1010, 0x0001},
                    {}},
        TLayoutCase{"GlobalAndExternal",
                    "A START\n GLOBL X\nX DC 1\n END\nB START\n EXTRN X\n LD GR1,X\n END",
                    kExtended,
                    0x0200,
                    0x0200,
                    {0x0001, 0x1010, 0x0200},
                    {{2, 0x0200}, {4, 0x0201}}},
        // The entry of an empty START is the next line that can be one, past EXTRN.
        TLayoutCase{"EntryPastExtern",
                    "MAIN START\n EXTRN SUB\n CALL SUB\n END\nLIB START\n GLOBL SUB\nSUB RET\n END",
                    kExtended,
                    0,
                    0,
                    {0x8000, 0x0002, 0x8100, 0x0000},
                    {{0, 0}, {4, 2}}},
        TLayoutCase{"EquValues",
                    "P START\nK EQU #0010\nM EQU -1\n LD GR1,K\n LD GR2,M\n END",
                    kExtended,
                    0,
                    0,
                    {0x1010, 0x0010, 0x1020, 0xFFFF},
                    {{1, 0x0010}, {2, 0xFFFF}, {3, 0}}},
        TLayoutCase{"StorageAndConstants",
                    "P START\n DS 3\nX DC 1\n DS 0\nY DC -32768\n DC #FFFF\n DC 'A''B'\n DC ''\n "
                    "DC 65535\n DC X\n END",
                    kStandard,
                    0,
                    0,
                    {0, 0, 0, 1, 0x8000, 0xFFFF, 0x41, 0x27, 0x27, 0x42, 0xFFFF, 0x0003},
                    {{1, 0}, {2, 3}, {3, 4}, {4, 4}, {6, 6}, {7, 10}, {8, 10}}},
        TLayoutCase{"InstructionWords",
                    "P START\nL LD GR1,100,GR2\n JMP L,GR1\n POP GR3\n PUSH 0,4\n RET\n EXIT\n "
                    "ST 4,L,1\n SRL GR0,-1\n END",
                    kStandard,
                    0,
                    0,
                    {0x1012, 0x0064, 0x6401, 0x0000, 0x7130, 0x0000, 0x7004, 0x0000, 0x8100, 0x0000,
                     0x9200, 0x0000, 0x1141, 0x0000, 0x5300, 0xFFFF},
                    {}},
        TLayoutCase{"InOut",
                    "P START\n IN BUF,LEN\n OUT BUF,LEN\nBUF DS 2\nLEN DC 2\n END",
                    kStandard,
                    0,
                    0,
                    {0x9000, 0x0008, 0x9000, 0x000A, 0x9100, 0x0008, 0x9100, 0x000A, 0, 0, 2},
                    {{3, 8}, {4, 10}}},
        TLayoutCase{"ExtendedInstructions",
                    "P START\nPORT EQU 255\n OUTPUT 255\n INPUT PORT\n EI\n DI\n RETI\n LDM GR1\n "
                    "STM 2\n SVC\n NOP\n END",
                    kExtended,
                    0,
                    0,
                    {0xA100, 0x00FF, 0xA000, 0x00FF, 0xB000, 0, 0xB100, 0, 0xB200, 0, 0xC010, 0,
                     0xC120, 0, 0xD000, 0, 0xE000, 0},
                    {}},
        // Extended mode allows lines outside START and END.
        TLayoutCase{"NoStart", " NOP\nX DC X", kExtended, 0x10, 0x10, {0xE000, 0, 0x12}, {}},
        // The counter wraps: the last six of ten words land at 0x0000 to 0x0005.
        TLayoutCase{"WrapAround",
                    "P START\n LD GR1,0\n LD GR2,1\n LD GR3,2\n LD GR4,3\n RET\n END",
                    kStandard,
                    0xFFFC,
                    0xFFFC,
                    {0x1010, 0, 0x1020, 1, 0x1030, 2, 0x1040, 3, 0x8100, 0},
                    {{1, 0xFFFC}, {2, 0xFFFE}, {3, 0x0000}, {5, 0x0004}}}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    Sections, AssemblerLayout,
    testing::Values(
        // All CODE parts first, then DATA; the entry of an empty START is the line after it in
        // line order, here the data word, wherever the sections place it.
        TLayoutCase{"DataAfterCode",
                    "P START\n SECT DATA\nD DC 7\n SECT CODE\n LD GR1,D\n RET\n END",
                    kExtended,
                    0,
                    4,
                    {0x1010, 0x0004, 0x8100, 0x0000, 0x0007},
                    {{2, 4}, {4, 0}, {5, 2}}},
        TLayoutCase{"StackLast",
                    "P START GO\n SECT STACK\nS DS 2\n SECT DATA\nD DC 7\n SECT CODE\nGO LD "
                    "GR1,D\n END",
                    kExtended,
                    0,
                    0,
                    {0x1010, 0x0002, 0x0007, 0, 0},
                    {{2, 3}, {4, 2}, {6, 0}}},
        // Equal section names merge: both X parts come before Y.
        TLayoutCase{"EqualNamesMerge",
                    "P START BEGIN\nX SECT CODE\nBEGIN EI\nY SECT CODE\n DI\nX SECT CODE\n NOP\n "
                    "END",
                    kExtended,
                    0,
                    0,
                    {0xB000, 0, 0xE000, 0, 0xB100, 0},
                    {{2, 0}, {4, 4}, {6, 2}}},
        // The place flag carries into the next sweep: the lines before the first SECT are
        // placed again in the sweep that places Y, after the last X section placed them.
        TLayoutCase{"PlaceFlagCarriesOver",
                    "P START\n NOP\nX SECT CODE\n EI\nY SECT CODE\n DI\nX SECT CODE\n RET\n END",
                    kExtended,
                    0,
                    6,
                    {0xE000, 0, 0xB000, 0, 0x8100, 0, 0xE000, 0, 0xB100, 0},
                    {{1, 6}, {3, 2}, {5, 8}, {7, 4}}},
        // ... and into the next program: Q's lines wait for the sweep in which the place flag
        // is set again.
        TLayoutCase{"PlaceFlagCarriesIntoTheNextProgram",
                    "P START\nX SECT CODE\n NOP\nY SECT CODE\n EI\n END\nQ START\n DI\n END",
                    kExtended,
                    0,
                    0,
                    {0xE000, 0, 0xB000, 0, 0xB100, 0},
                    {{2, 0}, {4, 2}, {6, 4}, {7, 4}}}),
    CaseName);

}  // namespace

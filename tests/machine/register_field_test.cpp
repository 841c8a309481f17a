// GR and XR fields 5 and 6 reach PC and FR; fields 7..15 (the machine's
// choice) act as a register hard-wired to 0: as an index they add 0, as an operand they read 0
// and drop what is written to them, and FR is set from the instruction's result as usual.
// Nothing outside the register set changes beyond what the instruction itself does.

#include <gtest/gtest.h>

#include "tests/machine/step_case.h"

namespace {

constexpr int GR1 = 1, GR4 = 4, PC = 5, FR = 6;

// clang-format off
const TStepCase kFieldsFiveAndSix[] = {
  // LD PC: PC := m, then the next-PC rule adds 2 to the new PC.
  {"LD_into_PC_then_advances_from_it", {}, {{0x2000, 0x3000}}, {Op(ocLD, 5), 0x2000},
   {{PC, 0x3002}}, {}},
  {"LD_into_FR", {}, {{0x2000, 0x0007}}, {Op(ocLD, 6), 0x2000}, {{FR, 0x0007}, {PC, 0x1002}}, {}},
  {"ST_of_PC_stores_the_instruction_address", {}, {}, {Op(ocST, 5), 0x2000},
   {{PC, 0x1002}}, {{0x2000, 0x1000}}},
  {"ST_of_FR", {{FR, 5}}, {}, {Op(ocST, 6), 0x2000}, {{PC, 0x1002}}, {{0x2000, 0x0005}}},
  {"index_PC_adds_the_instruction_address", {}, {}, {Op(ocLEA, 1, 5), 0x0010},
   {{GR1, 0x1010}, {FR, 0}, {PC, 0x1002}}, {}},
  {"index_FR_adds_FR", {{FR, 4}}, {}, {Op(ocLEA, 1, 6), 0x0010},
   {{GR1, 0x0014}, {FR, 4}, {PC, 0x1002}}, {}},
  {"ADD_into_FR_then_flag_rule", {{FR, 4}}, {{0x2000, 0x0003}}, {Op(ocADD, 6), 0x2000},
   {{FR, 4}, {PC, 0x1002}}, {}},
  {"POP_into_PC", {{GR4, 0x0200}}, {{0x0200, 0x3000}}, {Op(ocPOP, 5), 0},
   {{GR4, 0x0201}, {PC, 0x3002}}, {}},
};
// clang-format on

TSUMIKI_STEP_CASES(FieldsFiveAndSix, kFieldsFiveAndSix);

// Fields 7..15: every row is run once per field value.
struct TFieldRow {
  const char* name;
  std::uint8_t op;
  bool asIndex;  // the field goes to XR (GR = 1) rather than GR
  std::vector<TRegValue> regs;
  std::vector<TWordValue> memory;
  TWord adr;
  std::vector<TRegValue> expectRegs;
  std::vector<TWordValue> expectMemory;
};

// clang-format off
const TFieldRow kPhantomRows[] = {
  {"LD_drops_the_value", ocLD, false, {{FR, 5}}, {{0x2000, 0x1234}}, 0x2000, {{PC, 0x1002}}, {}},
  {"ST_stores_zero", ocST, false, {}, {{0x2000, 0x1234}}, 0x2000, {{PC, 0x1002}}, {{0x2000, 0}}},
  {"ADD_sets_FR_from_the_dropped_result", ocADD, false, {{FR, 4}}, {{0x2000, 0x8001}}, 0x2000,
   {{FR, 6}, {PC, 0x1002}}, {}},
  {"LEA_sets_FR_from_EA", ocLEA, false, {}, {}, 0x0000, {{FR, 1}, {PC, 0x1002}}, {}},
  {"CPA_compares_zero", ocCPA, false, {}, {{0x2000, 0x0001}}, 0x2000, {{FR, 2}, {PC, 0x1002}}, {}},
  {"CPL_compares_zero", ocCPL, false, {}, {{0x2000, 0x0000}}, 0x2000, {{FR, 1}, {PC, 0x1002}}, {}},
  {"SRA_shifts_zero", ocSRA, false, {}, {}, 3, {{FR, 1}, {PC, 0x1002}}, {}},
  {"SLA_shifts_zero", ocSLA, false, {}, {}, 3, {{FR, 1}, {PC, 0x1002}}, {}},
  {"POP_only_moves_SP", ocPOP, false, {{GR4, 0x0300}}, {{0x0300, 0x5555}}, 0,
   {{GR4, 0x0301}, {PC, 0x1002}}, {}},
  {"LDM_drops_the_masks", ocLDM, false, {}, {}, 0, {{PC, 0x1002}}, {}},
  {"index_adds_zero_to_LD", ocLD, true, {{GR1, 9}}, {{0x2000, 0x4321}}, 0x2000,
   {{GR1, 0x4321}, {PC, 0x1002}}, {}},
  {"index_adds_zero_to_JMP", ocJMP, true, {}, {}, 0x3000, {{PC, 0x3000}}, {}},
  {"index_adds_zero_to_PUSH", ocPUSH, true, {{GR4, 0x0100}}, {}, 0x0042,
   {{GR4, 0x00FF}, {PC, 0x1002}}, {{0x00FF, 0x0042}}},
};
// clang-format on

TEST(FieldsSevenToFifteen, ActAsARegisterHardWiredToZero) {
  for (const auto& row : kPhantomRows) {
    for (unsigned field = 7; field <= 15; ++field) {
      SCOPED_TRACE(std::string(row.name) + " field " + std::to_string(field));
      TStepCase c;
      c.name = row.name;
      c.regs = {{0, 0x0AAA}, {2, 0x0BBB}, {3, 0x0CCC}};
      c.regs.insert(c.regs.end(), row.regs.begin(), row.regs.end());
      c.memory = row.memory;
      c.words = {row.asIndex ? Op(row.op, 1, field) : Op(row.op, field), row.adr};
      c.expectRegs = row.expectRegs;
      c.expectMemory = row.expectMemory;
      RunStepCase(c);
    }
  }
}

// A write to fields 7..15 notifies nobody about any register.
TEST(FieldsSevenToFifteen, WritesAnnounceNoRegister) {
  for (unsigned field = 7; field <= 15; ++field) {
    TRecordingHost host;
    TCometMachine m(host);
    host.Attach(m);
    m.WriteWord(0x1000, Op(ocLD, field));
    m.WriteWord(0x1001, 0x2000);
    m.SetPC(0x1000);
    host.log.clear();
    m.ExecuteInstruction();
    EXPECT_EQ(host.Take(),
              (std::vector<std::string>{Store(0x1000, Op(ocLD, field)), Reg(5, 0x1002)}))
        << field;
  }
}

// STM with a field 7..15 reads 0: it unmasks every line (the masks are part of the register set).
TEST(FieldsSevenToFifteen, StmReadsZero) {
  TNullMachineHost host;
  TCometMachine m(host);
  m.ResetMachine(0x1000);
  m.WriteWord(0x1000, Op(ocSTM, 11));
  m.ExecuteInstruction();
  for (int k = 0; k < 8; ++k) EXPECT_EQ(m.GetMask(k), 0) << k;
}

}  // namespace

// SLA, SRA, SLL, SRL with every kind of count (the count is the full 16-bit EA).

#include <gtest/gtest.h>

#include "tests/machine/step_case.h"

namespace {

// These numbers name registers in the before and after lists, while Op takes the register fields
// as plain digits. In the FR values, 1 marks a zero result, 2 a set bit 15, and 4 survives a
// shift. SRA_zero_count_sets_flags_only starts from FR 0xE: the 4 stays, the 8 and the 2 go, and
// the zero result adds 1, giving 5. In SLA_count_from_index the count is 1 + GR2 = 4, so 0001
// becomes 0010.
constexpr int GR1 = 1, GR2 = 2, PC = 5, FR = 6;

// clang-format off
const TStepCase kShifts[] = {
  // SLA: the sign stays, bits shifted into bit 15 are lost.
  {"SLA_positive_loses_bit_into_sign", {{GR1, 0x4001}}, {}, {Op(ocSLA, 1), 1},
   {{GR1, 0x0002}, {FR, 0}, {PC, 0x1002}}, {}},
  {"SLA_negative_keeps_sign", {{GR1, 0xC001}}, {}, {Op(ocSLA, 1), 1},
   {{GR1, 0x8002}, {FR, 2}, {PC, 0x1002}}, {}},
  {"SLA_zero_count_sets_flags_only", {{GR1, 0x8000}, {FR, 4}}, {}, {Op(ocSLA, 1), 0},
   {{GR1, 0x8000}, {FR, 6}, {PC, 0x1002}}, {}},
  {"SLA_14_keeps_last_bit", {{GR1, 0x0001}}, {}, {Op(ocSLA, 1), 14},
   {{GR1, 0x4000}, {FR, 0}, {PC, 0x1002}}, {}},
  {"SLA_15_negative_leaves_sign", {{GR1, 0xFFFF}}, {}, {Op(ocSLA, 1), 15},
   {{GR1, 0x8000}, {FR, 2}, {PC, 0x1002}}, {}},
  {"SLA_15_positive_gives_zero", {{GR1, 0x7FFF}}, {}, {Op(ocSLA, 1), 15},
   {{GR1, 0x0000}, {FR, 1}, {PC, 0x1002}}, {}},
  {"SLA_16", {{GR1, 0xFFFF}}, {}, {Op(ocSLA, 1), 16},
   {{GR1, 0x8000}, {FR, 2}, {PC, 0x1002}}, {}},
  {"SLA_40", {{GR1, 0x7FFF}}, {}, {Op(ocSLA, 1), 40},
   {{GR1, 0x0000}, {FR, 1}, {PC, 0x1002}}, {}},
  {"SLA_FFFF", {{GR1, 0x8001}}, {}, {Op(ocSLA, 1), 0xFFFF},
   {{GR1, 0x8000}, {FR, 2}, {PC, 0x1002}}, {}},
  {"SLA_count_from_index", {{GR1, 0x0001}, {GR2, 3}}, {}, {Op(ocSLA, 1, 2), 1},
   {{GR1, 0x0010}, {FR, 0}, {PC, 0x1002}}, {}},
  // SRA: the sign fills from the left.
  {"SRA_negative_3", {{GR1, 0x8000}}, {}, {Op(ocSRA, 1), 3},
   {{GR1, 0xF000}, {FR, 2}, {PC, 0x1002}}, {}},
  {"SRA_positive_1", {{GR1, 0x4002}}, {}, {Op(ocSRA, 1), 1},
   {{GR1, 0x2001}, {FR, 0}, {PC, 0x1002}}, {}},
  {"SRA_zero_count_sets_flags_only", {{GR1, 0x0000}, {FR, 0xE}}, {}, {Op(ocSRA, 1), 0},
   {{GR1, 0x0000}, {FR, 5}, {PC, 0x1002}}, {}},
  {"SRA_15_negative_gives_FFFF", {{GR1, 0x8000}}, {}, {Op(ocSRA, 1), 15},
   {{GR1, 0xFFFF}, {FR, 2}, {PC, 0x1002}}, {}},
  {"SRA_15_positive_gives_zero", {{GR1, 0x7FFF}}, {}, {Op(ocSRA, 1), 15},
   {{GR1, 0x0000}, {FR, 1}, {PC, 0x1002}}, {}},
  {"SRA_16_negative", {{GR1, 0x8001}}, {}, {Op(ocSRA, 1), 16},
   {{GR1, 0xFFFF}, {FR, 2}, {PC, 0x1002}}, {}},
  {"SRA_40_positive", {{GR1, 0x7FFF}}, {}, {Op(ocSRA, 1), 40},
   {{GR1, 0x0000}, {FR, 1}, {PC, 0x1002}}, {}},
  {"SRA_count_from_index", {{GR1, 0x8000}, {GR2, 2}}, {}, {Op(ocSRA, 1, 2), 1},
   {{GR1, 0xF000}, {FR, 2}, {PC, 0x1002}}, {}},
  // SLL and SRL: zeros in.
  {"SLL_1", {{GR1, 0x4001}}, {}, {Op(ocSLL, 1), 1},
   {{GR1, 0x8002}, {FR, 2}, {PC, 0x1002}}, {}},
  {"SLL_15", {{GR1, 0x0003}}, {}, {Op(ocSLL, 1), 15},
   {{GR1, 0x8000}, {FR, 2}, {PC, 0x1002}}, {}},
  {"SLL_16_gives_zero", {{GR1, 0xFFFF}}, {}, {Op(ocSLL, 1), 16},
   {{GR1, 0x0000}, {FR, 1}, {PC, 0x1002}}, {}},
  {"SLL_40_gives_zero", {{GR1, 0xFFFF}}, {}, {Op(ocSLL, 1), 40},
   {{GR1, 0x0000}, {FR, 1}, {PC, 0x1002}}, {}},
  {"SLL_zero_count", {{GR1, 0x1234}, {FR, 4}}, {}, {Op(ocSLL, 1), 0},
   {{GR1, 0x1234}, {FR, 4}, {PC, 0x1002}}, {}},
  {"SRL_15", {{GR1, 0x8000}}, {}, {Op(ocSRL, 1), 15},
   {{GR1, 0x0001}, {FR, 0}, {PC, 0x1002}}, {}},
  {"SRL_1_no_sign_fill", {{GR1, 0x8000}}, {}, {Op(ocSRL, 1), 1},
   {{GR1, 0x4000}, {FR, 0}, {PC, 0x1002}}, {}},
  {"SRL_16_gives_zero", {{GR1, 0xFFFF}}, {}, {Op(ocSRL, 1), 16},
   {{GR1, 0x0000}, {FR, 1}, {PC, 0x1002}}, {}},
  {"SRL_FFFF_gives_zero", {{GR1, 0xFFFF}}, {}, {Op(ocSRL, 1), 0xFFFF},
   {{GR1, 0x0000}, {FR, 1}, {PC, 0x1002}}, {}},
  {"SRL_zero_count", {{GR1, 0x8000}}, {}, {Op(ocSRL, 1), 0},
   {{GR1, 0x8000}, {FR, 2}, {PC, 0x1002}}, {}},
};
// clang-format on

TSUMIKI_STEP_CASES(Shifts, kShifts);

using Log = std::vector<std::string>;
using ShiftNotifications = MachineTest;

// SRA takes one place per step, each through SetRegister, so viewers see the values between.
TEST_F(ShiftNotifications, SraStepsThroughSetRegister) {
  // Put and Set clear the log, so what Take returns below comes from Step alone.
  Put(0x1000, {Op(ocSRA, 1), 3});
  // A register write is announced with the word at the address the register held before. Different
  // words at 8000, C000 and E000, the three values GR1 leaves behind, show which old value each
  // store record belongs to. F000 needs no marker because GR1 ends there.
  Put(0x8000, {0x1111});
  Put(0xC000, {0x2222});
  Put(0xE000, {0x3333});
  Set(1, 0x8000);
  Set(kRegPC, 0x1000);
  Step();
  // GR1 goes 8000, C000, E000, F000 in three steps. FR follows once, from the final value, and PC
  // moves last, with the word at the old PC recorded before it.
  EXPECT_EQ(host.Take(), (Log{Store(0x8000, 0x1111), Reg(1, 0xC000), Store(0xC000, 0x2222),
                              Reg(1, 0xE000), Store(0xE000, 0x3333), Reg(1, 0xF000), Reg(6, 2),
                              Store(0x1000, Op(ocSRA, 1)), Reg(5, 0x1002)}));
}

// With no step to take, GR1 gets no record at all, unlike the other three shifts at count 0. FR is
// still set from the unchanged 0005, which is neither zero nor negative, so it is 0.
TEST_F(ShiftNotifications, SraWithZeroCountWritesNoRegister) {
  Put(0x1000, {Op(ocSRA, 1), 0});
  Set(1, 0x0005);
  Set(kRegPC, 0x1000);
  Step();
  EXPECT_EQ(host.Take(), (Log{Reg(6, 0), Store(0x1000, Op(ocSRA, 1)), Reg(5, 0x1002)}));
}

// The count is the full 16-bit EA: 0xFFFF places are 0xFFFF steps.
TEST_F(ShiftNotifications, SraRunsItsFullCount) {
  // GR2 holds FFFF after 15 steps and later steps no longer change it. They still have to be
  // carried out and announced, so a count capped at 15 or 16 would fail here.
  Put(0x1000, {Op(ocSRA, 2), 0xFFFF});
  Set(2, 0x8000);
  Set(kRegPC, 0x1000);
  Step();
  int registerWrites = 0;
  // Searching backwards from position 0 can match only at the very start of the record, so this is
  // a prefix test. Its bool result adds 0 or 1.
  for (const auto& record : host.log) registerWrites += record.rfind("reg 2=", 0) == 0;
  EXPECT_EQ(registerWrites, 0xFFFF);
  EXPECT_EQ(m.GetRegister(2), 0xFFFF);
  EXPECT_EQ(m.GetFR(), 2);
}

// A count of 0 leaves GR1 at its old value, yet these shifts still write it back once, and viewers
// get a record even though nothing changed.
TEST_F(ShiftNotifications, OtherShiftsWriteTheRegisterOnce) {
  // One machine serves all three opcodes, so the instruction, GR1 and PC are set again on each
  // pass.
  for (std::uint8_t op : {ocSLA, ocSLL, ocSRL}) {
    Put(0x1000, {Op(op, 1), 0});
    Set(1, 0x0001);
    Set(kRegPC, 0x1000);
    Step();
    // The first record is the word at address 0001, the value GR1 held before the write; that word
    // was never filled and is 0. The opcode is cast to int below because a byte would be printed
    // as a character.
    EXPECT_EQ(host.Take(), (Log{Store(0x0001, 0x0000), Reg(1, 0x0001), Reg(6, 0),
                                Store(0x1000, Op(op, 1)), Reg(5, 0x1002)}))
        << static_cast<int>(op);
  }
}

}  // namespace

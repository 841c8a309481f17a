// PUSH, POP, CALL, RET, with their orderings around GR4 and the wrap of the stack.

#include <gtest/gtest.h>

#include "tests/machine/step_case.h"

namespace {

// Register numbers for the before and after lists; a register not listed after the step must keep
// its value. In CALL_at_FFFE_pushes_0000 the return address is FFFE + 2, which wraps to 0000.
constexpr int GR1 = 1, GR2 = 2, GR4 = 4, PC = 5, FR = 6;

// clang-format off
const TStepCase kStack[] = {
  {"PUSH_at_SP_0_stores_at_FFFF", {{GR4, 0}}, {}, {Op(ocPUSH), 5},
   {{GR4, 0xFFFF}, {PC, 0x1002}}, {{0xFFFF, 5}}},
  // SP moves before EA is formed: an index GR4 contributes the decremented value.
  {"PUSH_indexed_by_GR4_sees_decremented_SP", {{GR4, 0x0100}}, {}, {Op(ocPUSH, 0, 4), 0},
   {{GR4, 0x00FF}, {PC, 0x1002}}, {{0x00FF, 0x00FF}}},
  {"PUSH_indexed_by_GR1", {{GR4, 0x8000}, {GR1, 0x0010}, {FR, 3}}, {}, {Op(ocPUSH, 0, 1), 0x0020},
   {{GR4, 0x7FFF}, {PC, 0x1002}}, {{0x7FFF, 0x0030}}},
  {"POP_loads_then_moves_SP", {{GR4, 0x0200}}, {{0x0200, 0x1234}}, {Op(ocPOP, 1), 0},
   {{GR1, 0x1234}, {GR4, 0x0201}, {PC, 0x1002}}, {}},
  // POP GR4 reads SP again after the load.
  {"POP_GR4_leaves_loaded_word_plus_one", {{GR4, 0x0200}}, {{0x0200, 0x1234}}, {Op(ocPOP, 4), 0},
   {{GR4, 0x1235}, {PC, 0x1002}}, {}},
  {"POP_at_FFFF_wraps_SP_to_0", {{GR4, 0xFFFF}}, {{0xFFFF, 0x0042}}, {Op(ocPOP, 2), 0},
   {{GR2, 0x0042}, {GR4, 0x0000}, {PC, 0x1002}}, {}},
  {"CALL_pushes_return_and_jumps", {{GR4, 0x8000}}, {}, {Op(ocCALL), 0x3000},
   {{GR4, 0x7FFF}, {PC, 0x3000}}, {{0x7FFF, 0x1002}}},
  {"CALL_indexed_by_GR4_sees_decremented_SP", {{GR4, 0x8000}}, {}, {Op(ocCALL, 0, 4), 0x0001},
   {{GR4, 0x7FFF}, {PC, 0x8000}}, {{0x7FFF, 0x1002}}},
  {"CALL_at_SP_0_wraps", {{GR4, 0}}, {}, {Op(ocCALL), 0x3000},
   {{GR4, 0xFFFF}, {PC, 0x3000}}, {{0xFFFF, 0x1002}}},
  {"CALL_at_FFFE_pushes_0000", {{GR4, 0x8000}, {PC, 0xFFFE}}, {}, {Op(ocCALL), 0x3000},
   {{GR4, 0x7FFF}, {PC, 0x3000}}, {{0x7FFF, 0x0000}}},
  {"RET_pops_PC", {{GR4, 0x7FFF}}, {{0x7FFF, 0x1002}}, {Op(ocRET), 0},
   {{GR4, 0x8000}, {PC, 0x1002}}, {}},
  // RET has no empty-stack case: after a reset SP = 0 and it returns to word 0.
  {"RET_with_SP_0_reads_word_0", {{GR4, 0}}, {{0x0000, 0x4321}}, {Op(ocRET), 0},
   {{GR4, 0x0001}, {PC, 0x4321}}, {}},
  {"RET_at_FFFF_wraps_SP", {{GR4, 0xFFFF}}, {{0xFFFF, 0x2222}}, {Op(ocRET), 0},
   {{GR4, 0x0000}, {PC, 0x2222}}, {}},
};
// clang-format on

TSUMIKI_STEP_CASES(Stack, kStack);

using Log = std::vector<std::string>;
using StackOrder = MachineTest;

// The return address is the call's own address plus its two words, 1000 + 2 = 1002. It lies at the
// decremented SP, 7FFF, and RET takes it back from there.
TEST_F(StackOrder, CallThenRetRestoresPCAndSP) {
  Put(0x1000, {Op(ocCALL), 0x3000});
  Put(0x3000, {Op(ocRET), 0});
  Set(4, 0x8000);
  Set(kRegPC, 0x1000);
  Step();
  EXPECT_EQ(m.ReadWord(0x7FFF), 0x1002);
  EXPECT_EQ(m.GetRegister(4), 0x7FFF);
  EXPECT_EQ(m.GetPC(), 0x3000);
  Step();
  EXPECT_EQ(m.GetPC(), 0x1002);
  EXPECT_EQ(m.GetRegister(4), 0x8000);
}

// The first store record is not the push: it announces the word at the old SP, still 0, ahead of
// the change to GR4. The pushed 0077 goes to 00FF only after GR4 holds that address.
TEST_F(StackOrder, PushMovesSPThenStoresThenAdvances) {
  Put(0x1000, {Op(ocPUSH), 0x0077});
  Set(4, 0x0100);
  Set(kRegPC, 0x1000);
  host.log.clear();
  Step();
  EXPECT_EQ(host.Take(), (Log{Store(0x0100, 0), Reg(4, 0x00FF), Store(0x00FF, 0x0077),
                              Store(0x1000, Op(ocPUSH)), Reg(5, 0x1002)}));
}

// GR1 was 0, so its change is preceded by the word at 0000. GR4 follows, preceded by the word at
// 0200. This order is why POP GR4 ends with the loaded word plus one.
TEST_F(StackOrder, PopLoadsThenMovesSP) {
  Put(0x1000, {Op(ocPOP, 1), 0});
  Put(0x0200, {0x1234});
  Set(4, 0x0200);
  Set(kRegPC, 0x1000);
  Step();
  EXPECT_EQ(host.Take(), (Log{Store(0x0000, 0), Reg(1, 0x1234), Store(0x0200, 0x1234),
                              Reg(4, 0x0201), Store(0x1000, Op(ocPOP, 1)), Reg(5, 0x1002)}));
}

// The return address is in memory before PC leaves 1000. The store of 1002 at 7FFF is the push
// itself, while those at 8000 and 1000 announce the words at the old SP and the old PC.
TEST_F(StackOrder, CallMovesSPThenStoresReturnThenJumps) {
  Put(0x1000, {Op(ocCALL), 0x3000});
  Set(4, 0x8000);
  Set(kRegPC, 0x1000);
  Step();
  EXPECT_EQ(host.Take(), (Log{Store(0x8000, 0), Reg(4, 0x7FFF), Store(0x7FFF, 0x1002),
                              Store(0x1000, Op(ocCALL)), Reg(5, 0x3000)}));
}

// PC changes before SP here, the reverse of CALL. The popped 2000 is used as it is, without the
// step of 2 that POP into PC adds. GR4 then goes from 7FFF to 8000.
TEST_F(StackOrder, RetSetsPCThenMovesSP) {
  Put(0x1000, {Op(ocRET), 0});
  Put(0x7FFF, {0x2000});
  Set(4, 0x7FFF);
  Set(kRegPC, 0x1000);
  Step();
  EXPECT_EQ(host.Take(),
            (Log{Store(0x1000, Op(ocRET)), Reg(5, 0x2000), Store(0x7FFF, 0x2000), Reg(4, 0x8000)}));
}

}  // namespace

// Loads, stores, arithmetic, logic, comparisons, jumps, EXIT; the flag rule;
// effective addresses; wraparound at 0xFFFF. Each row: state before, words at PC (0x1000 unless
// PC is listed), state after; everything unlisted must be unchanged.

#include "tests/machine/step_case.h"

namespace {

// Register numbers for the before and after lists. The FR values add up from 1 for zero, 2 for
// sign, 4 for IE and 8 for the end bit. LD and ST leave FR alone, while LEA sets it from the
// address: starting at FFFB, where the 4 is clear, a result of 5 leaves FR 0. Addresses are formed
// modulo 10000 hex, so 0002 + FFFF reads word 0001. LD_into_its_own_index forms 0020 + 0010 from
// the old GR3 before the load replaces it.
constexpr int GR0 = 0, GR1 = 1, GR2 = 2, GR3 = 3, GR4 = 4, PC = 5, FR = 6;

// clang-format off
const TStepCase kLoadStore[] = {
  {"LD_loads_and_keeps_FR", {{FR, 5}}, {{0x2000, 0x1234}}, {Op(ocLD, 1), 0x2000},
   {{GR1, 0x1234}, {PC, 0x1002}}, {}},
  {"LD_zero_keeps_FR", {{GR1, 9}, {FR, 2}}, {{0x2000, 0}}, {Op(ocLD, 1), 0x2000},
   {{GR1, 0}, {PC, 0x1002}}, {}},
  {"LD_index_wraps", {{GR2, 0xFFFF}}, {{0x0001, 0xABCD}}, {Op(ocLD, 1, 2), 0x0002},
   {{GR1, 0xABCD}, {PC, 0x1002}}, {}},
  {"LD_index_GR4", {{GR4, 0x0100}}, {{0x0105, 0x0055}}, {Op(ocLD, 0, 4), 0x0005},
   {{GR0, 0x0055}, {PC, 0x1002}}, {}},
  {"LD_into_its_own_index", {{GR3, 0x0010}}, {{0x0030, 0x7777}}, {Op(ocLD, 3, 3), 0x0020},
   {{GR3, 0x7777}, {PC, 0x1002}}, {}},
  {"ST_stores_with_index", {{GR1, 5}, {GR3, 0xBEEF}, {FR, 1}}, {}, {Op(ocST, 3, 1), 0x0010},
   {{PC, 0x1002}}, {{0x0015, 0xBEEF}}},
  {"ST_over_its_own_address_word", {{GR0, 0x4444}}, {}, {Op(ocST, 0), 0x1001},
   {{PC, 0x1002}}, {{0x1001, 0x4444}}},
  {"LEA_zero_sets_zero_flag", {{GR1, 7}}, {}, {Op(ocLEA, 1), 0x0000},
   {{GR1, 0}, {FR, 1}, {PC, 0x1002}}, {}},
  {"LEA_zero_keeps_IE", {{GR1, 7}, {FR, 4}}, {}, {Op(ocLEA, 1), 0x0000},
   {{GR1, 0}, {FR, 5}, {PC, 0x1002}}, {}},
  {"LEA_negative_sets_sign", {}, {}, {Op(ocLEA, 2), 0x8000},
   {{GR2, 0x8000}, {FR, 2}, {PC, 0x1002}}, {}},
  {"LEA_clears_end_and_high_bits", {{FR, 0xFFFB}}, {}, {Op(ocLEA, 2), 0x0005},
   {{GR2, 5}, {FR, 0}, {PC, 0x1002}}, {}},
  {"LEA_increments_by_index", {{GR2, 41}}, {}, {Op(ocLEA, 2, 2), 0x0001},
   {{GR2, 42}, {FR, 0}, {PC, 0x1002}}, {}},
  {"LEA_index_wraps_to_zero", {{GR1, 0xFFFF}}, {}, {Op(ocLEA, 1, 1), 0x0001},
   {{GR1, 0}, {FR, 1}, {PC, 0x1002}}, {}},
};

// The flags come from the 16-bit result alone, so neither overflow nor carry leaves a trace: 7FFF
// + 1 gives 8000 and FR 2, and FFFF + 1 gives 0000 and FR 1. IE is kept and the other old bits are
// replaced. In SUB_equal_gives_zero, FR 6 loses its 2, keeps its 4 and gains 1, which makes 5.
// ADD_with_index_operand reads the word at 2000 + 3, so 1 + 9 gives 10.
const TStepCase kArithmetic[] = {
  {"ADD_overflows_silently_to_sign", {{GR1, 0x7FFF}}, {{0x2000, 1}}, {Op(ocADD, 1), 0x2000},
   {{GR1, 0x8000}, {FR, 2}, {PC, 0x1002}}, {}},
  {"ADD_carries_out_to_zero", {{GR1, 0xFFFF}}, {{0x2000, 1}}, {Op(ocADD, 1), 0x2000},
   {{GR1, 0}, {FR, 1}, {PC, 0x1002}}, {}},
  {"ADD_keeps_IE", {{GR1, 2}, {FR, 4}}, {{0x2000, 3}}, {Op(ocADD, 1), 0x2000},
   {{GR1, 5}, {FR, 4}, {PC, 0x1002}}, {}},
  {"ADD_clears_end_bit", {{GR1, 2}, {FR, 8}}, {{0x2000, 3}}, {Op(ocADD, 1), 0x2000},
   {{GR1, 5}, {FR, 0}, {PC, 0x1002}}, {}},
  {"SUB_borrows_to_FFFF", {{GR1, 0}}, {{0x2000, 1}}, {Op(ocSUB, 1), 0x2000},
   {{GR1, 0xFFFF}, {FR, 2}, {PC, 0x1002}}, {}},
  {"SUB_equal_gives_zero", {{GR3, 0x1234}, {FR, 6}}, {{0x2000, 0x1234}}, {Op(ocSUB, 3), 0x2000},
   {{GR3, 0}, {FR, 5}, {PC, 0x1002}}, {}},
  {"AND_masks", {{GR1, 0xF0F0}}, {{0x2000, 0xFF00}}, {Op(ocAND, 1), 0x2000},
   {{GR1, 0xF000}, {FR, 2}, {PC, 0x1002}}, {}},
  {"AND_to_zero", {{GR1, 0x00F0}}, {{0x2000, 0x0F0F}}, {Op(ocAND, 1), 0x2000},
   {{GR1, 0}, {FR, 1}, {PC, 0x1002}}, {}},
  {"OR_merges", {{GR1, 0x0F00}}, {{0x2000, 0x00F0}}, {Op(ocOR, 1), 0x2000},
   {{GR1, 0x0FF0}, {FR, 0}, {PC, 0x1002}}, {}},
  {"EOR_with_itself_is_zero", {{GR0, 0x5555}, {FR, 2}}, {{0x2000, 0x5555}}, {Op(ocEOR, 0), 0x2000},
   {{GR0, 0}, {FR, 1}, {PC, 0x1002}}, {}},
  {"EOR_flips_to_sign", {{GR0, 0x7FFF}}, {{0x2000, 0xFFFF}}, {Op(ocEOR, 0), 0x2000},
   {{GR0, 0x8000}, {FR, 2}, {PC, 0x1002}}, {}},
  {"ADD_with_index_operand", {{GR1, 1}, {GR2, 0x0003}}, {{0x2003, 9}}, {Op(ocADD, 1, 2), 0x2000},
   {{GR1, 10}, {FR, 0}, {PC, 0x1002}}, {}},
};

// CPA and CPL: sign = less, zero = equal, neither = greater; IE kept; no register changes.
const TStepCase kCompare[] = {
  {"CPA_signed_greater", {{GR1, 0x7FFF}}, {{0x2000, 0x8000}}, {Op(ocCPA, 1), 0x2000},
   {{FR, 0}, {PC, 0x1002}}, {}},
  {"CPL_unsigned_less", {{GR1, 0x7FFF}}, {{0x2000, 0x8000}}, {Op(ocCPL, 1), 0x2000},
   {{FR, 2}, {PC, 0x1002}}, {}},
  {"CPA_signed_less", {{GR1, 0x8000}}, {{0x2000, 0x7FFF}}, {Op(ocCPA, 1), 0x2000},
   {{FR, 2}, {PC, 0x1002}}, {}},
  {"CPL_unsigned_greater", {{GR1, 0x8000}}, {{0x2000, 0x7FFF}}, {Op(ocCPL, 1), 0x2000},
   {{FR, 0}, {PC, 0x1002}}, {}},
  {"CPA_equal", {{GR1, 0x1234}}, {{0x2000, 0x1234}}, {Op(ocCPA, 1), 0x2000},
   {{FR, 1}, {PC, 0x1002}}, {}},
  {"CPA_equal_keeps_IE", {{GR1, 0x1234}, {FR, 4}}, {{0x2000, 0x1234}}, {Op(ocCPA, 1), 0x2000},
   {{FR, 5}, {PC, 0x1002}}, {}},
  {"CPL_equal_clears_end_bit", {{GR2, 0xFFFF}, {FR, 0x000A}}, {{0x2000, 0xFFFF}},
   {Op(ocCPL, 2), 0x2000}, {{FR, 1}, {PC, 0x1002}}, {}},
  {"CPA_minus_one_below_zero", {{GR1, 0xFFFF}}, {{0x2000, 0}}, {Op(ocCPA, 1), 0x2000},
   {{FR, 2}, {PC, 0x1002}}, {}},
  {"CPL_FFFF_above_zero", {{GR1, 0xFFFF}, {FR, 3}}, {{0x2000, 0}}, {Op(ocCPL, 1), 0x2000},
   {{FR, 0}, {PC, 0x1002}}, {}},
};

// Jumps read FR but must not change it, which is why no row lists FR after the step. JPZ looks at
// the sign bit only, so it also jumps on a zero result (FR 1). The other bits do not matter: JMI
// jumps on 6 = 4 + 2 and JZE on 5 = 4 + 1. A jump not taken goes on at 1002. A taken one lands
// exactly on EA with no 2 added, as JMP_to_itself shows, and 9000 + 8000 wraps to 1000.
const TStepCase kJumps[] = {
  {"JPZ_taken_when_sign_clear", {{FR, 1}}, {}, {Op(ocJPZ), 0x3000}, {{PC, 0x3000}}, {}},
  {"JPZ_not_taken_when_negative", {{FR, 2}}, {}, {Op(ocJPZ), 0x3000}, {{PC, 0x1002}}, {}},
  {"JMI_taken_when_negative", {{FR, 6}}, {}, {Op(ocJMI), 0x3000}, {{PC, 0x3000}}, {}},
  {"JMI_not_taken_when_positive", {{FR, 4}}, {}, {Op(ocJMI), 0x3000}, {{PC, 0x1002}}, {}},
  {"JNZ_taken_when_nonzero", {{FR, 2}}, {}, {Op(ocJNZ), 0x3000}, {{PC, 0x3000}}, {}},
  {"JNZ_not_taken_when_zero", {{FR, 1}}, {}, {Op(ocJNZ), 0x3000}, {{PC, 0x1002}}, {}},
  {"JZE_taken_when_zero", {{FR, 5}}, {}, {Op(ocJZE), 0x3000}, {{PC, 0x3000}}, {}},
  {"JZE_not_taken_when_nonzero", {{FR, 0}}, {}, {Op(ocJZE), 0x3000}, {{PC, 0x1002}}, {}},
  {"JMP_always", {{FR, 0xF}}, {}, {Op(ocJMP), 0x3000}, {{PC, 0x3000}}, {}},
  {"JMP_indexed_wraps", {{GR3, 0x8000}}, {}, {Op(ocJMP, 0, 3), 0x9000}, {{PC, 0x1000}}, {}},
  {"JZE_indexed", {{GR1, 0x0010}, {FR, 1}}, {}, {Op(ocJZE, 0, 1), 0x3000}, {{PC, 0x3010}}, {}},
  {"JMP_to_itself", {}, {}, {Op(ocJMP), 0x1000}, {{PC, 0x1000}}, {}},
};

// EXIT replaces FR as a whole, so 7 becomes 8 and even IE is lost. PC is not listed and must
// therefore stay at 1000. The rows at FFFF give a single instruction word because the second one
// lies at 0000, where the memory list puts it; the next PC is FFFF + 2 = 0001. In the JNZ row, FR
// 1 keeps the jump from being taken, so that FFFE + 2 = 0000 is seen.
const TStepCase kExitAndWrap[] = {
  {"EXIT_sets_FR_to_8_and_keeps_PC", {{FR, 7}}, {}, {Op(ocEXIT), 0}, {{FR, 8}}, {}},
  {"EXIT_from_zero", {}, {}, {Op(ocEXIT), 0}, {{FR, 8}}, {}},
  // An instruction at 0xFFFF takes adr from 0x0000 and continues at 0x0001.
  {"instruction_at_FFFF_reads_adr_from_0000", {{PC, 0xFFFF}}, {{0x0000, 0x2000}, {0x2000, 0x0BAD}},
   {Op(ocLD, 1)}, {{GR1, 0x0BAD}, {PC, 0x0001}}, {}},
  {"next_PC_wraps_from_FFFE_to_0000", {{PC, 0xFFFE}, {FR, 1}}, {}, {Op(ocJNZ), 0x3000},
   {{PC, 0x0000}}, {}},
  {"LEA_at_FFFF_wraps", {{PC, 0xFFFF}}, {{0x0000, 0x0042}}, {Op(ocLEA, 2)},
   {{GR2, 0x0042}, {FR, 0}, {PC, 0x0001}}, {}},
};
// clang-format on

TSUMIKI_STEP_CASES(LoadStore, kLoadStore);
TSUMIKI_STEP_CASES(Arithmetic, kArithmetic);
// The same operands run through both comparisons to tell signed from unsigned. For 7FFF against
// 8000, CPA sees 32767 and -32768, which is greater, so FR is 0; CPL sees 32767 and 32768, which
// is less, so FR is 2.
TSUMIKI_STEP_CASES(Compare, kCompare);
TSUMIKI_STEP_CASES(Jumps, kJumps);
TSUMIKI_STEP_CASES(ExitAndWrap, kExitAndWrap);

}  // namespace

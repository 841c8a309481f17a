#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "machine/comet_machine.h"
#include "machine/operation_codes.h"
#include "tests/machine/recording_host.h"

// A machine with a recording host attached, for scenario tests.
class MachineTest : public testing::Test {
 protected:
  MachineTest() { host.Attach(m); }

  // Writes words from the address on (wrapping) and forgets the notifications.
  void Put(TWord address, std::initializer_list<TWord> words);
  // Sets registers (0..6) and forgets the notifications.
  void Set(int n, TWord value);
  // Loads the system area image and forgets the notifications.
  void LoadImage();
  void Step(int count = 1) {
    for (int i = 0; i < count; ++i) m.ExecuteInstruction();
  }
  // Executes one instruction that must raise EBadOperationCode and returns the message; a
  // failure and the empty text when nothing is raised.
  std::string BadOperationCodeMessage();

  TRecordingHost host;
  TCometMachine m{host};
};

// One row of an instruction table: the state before, the instruction words at PC, the state
// after. Registers and words that the row does not list must be unchanged.
struct TRegValue {
  int n;  // 0..4 GR, 5 PC, 6 FR
  TWord value;
};
struct TWordValue {
  TWord address;
  TWord value;
};
struct TStepCase {
  std::string name;                      // test name: letters, digits, underscores
  std::vector<TRegValue> regs;           // before; PC is 0x1000 unless listed
  std::vector<TWordValue> memory;        // before, written after the instruction words
  std::vector<TWord> words;              // the instruction, at PC
  std::vector<TRegValue> expectRegs;     // after
  std::vector<TWordValue> expectMemory;  // after
};

inline constexpr TWord kCasePC = 0x1000;

void PrintTo(const TStepCase& c, std::ostream* os);
std::string StepCaseName(const testing::TestParamInfo<TStepCase>& info);
// Runs one instruction of the row on a fresh machine and checks every register and every word.
void RunStepCase(const TStepCase& c);

// Shorthands for instruction words.
constexpr TWord Op(std::uint8_t op, unsigned gr = 0, unsigned xr = 0) {
  return InstructionWord(op, gr, xr);
}

// Declares a parameterised suite that runs RunStepCase on every row of a table.
#define TSUMIKI_STEP_CASES(Suite, table)                     \
  class Suite : public testing::TestWithParam<TStepCase> {}; \
  TEST_P(Suite, Executes) {                                  \
    RunStepCase(GetParam());                                 \
  }                                                          \
  INSTANTIATE_TEST_SUITE_P(Table, Suite, testing::ValuesIn(table), StepCaseName)

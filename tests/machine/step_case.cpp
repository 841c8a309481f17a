/*
 * Runs single-instruction cases on a fresh machine and supplies the setup helpers of the test
 * fixture. A case is set up, copied into a snapshot, changed by its expected differences, executed
 * once and compared with a second snapshot. The fixture helpers change the machine and then empty
 * the log, so tests see only the records of what they do next.
 */
#include "tests/machine/step_case.h"

#include <array>

void MachineTest::Put(TWord address, std::initializer_list<TWord> words) {
  for (TWord w : words) m.WriteWord(address++, w);
  host.log.clear();
}

void MachineTest::Set(int n, TWord value) {
  m.SetRegister(n, value);
  host.log.clear();
}

void MachineTest::LoadImage() {
  m.LoadSystemArea();
  host.log.clear();
}

// Executes one instruction and returns the text of the exception it must raise. If none is raised,
// the test is marked failed and the empty result lets it continue.
std::string MachineTest::BadOperationCodeMessage() {
  try {
    m.ExecuteInstruction();
  } catch (const EBadOperationCode& e) {
    return e.what();
  }
  ADD_FAILURE() << "no EBadOperationCode";
  return {};
}

void PrintTo(const TStepCase& c, std::ostream* os) {
  *os << c.name;
}

// Becomes part of the test name, so gtest needs it to be unique within a table and made of
// letters, digits and underscores.
std::string StepCaseName(const testing::TestParamInfo<TStepCase>& info) {
  return info.param.name;
}

namespace {

struct TSnapshot {
  std::array<TWord, kRegisterCount> regs;
  std::vector<TWord> memory;
};

TSnapshot Snap(const TCometMachine& m) {
  TSnapshot s;
  for (int n = 0; n < kRegisterCount; ++n) s.regs[n] = m.GetRegister(n);
  s.memory.resize(kMemoryWords);
  for (std::size_t a = 0; a < kMemoryWords; ++a) s.memory[a] = m.ReadWord(static_cast<TWord>(a));
  return s;
}

const char* const kRegNames[kRegisterCount] = {"GR0", "GR1", "GR2", "GR3", "GR4", "PC", "FR"};

}  // namespace

void RunStepCase(const TStepCase& c) {
  TRecordingHost host;
  TCometMachine m(host);
  m.SetPC(kCasePC);
  for (const auto& r : c.regs) m.SetRegister(r.n, r.value);
  // PC is read back after the register list, so a row that sets PC also moves its instruction
  // words. The address wraps past FFFF.
  TWord at = m.GetPC();
  for (TWord w : c.words) m.WriteWord(at++, w);
  // Written after the instruction, so a listed word wins where the two overlap.
  for (const auto& w : c.memory) m.WriteWord(w.address, w.value);

  // Expectations start from the complete state before the step, so whatever a row does not list
  // must stay unchanged.
  TSnapshot expected = Snap(m);
  for (const auto& r : c.expectRegs) expected.regs[r.n] = r.value;
  for (const auto& w : c.expectMemory) expected.memory[w.address] = w.value;

  m.ExecuteInstruction();

  const TSnapshot actual = Snap(m);
  for (int n = 0; n < kRegisterCount; ++n) {
    EXPECT_EQ(Hex4(actual.regs[n]), Hex4(expected.regs[n])) << kRegNames[n];
  }
  int reported = 0;
  // Stops after eight wrong words to keep a badly failing case readable.
  for (std::size_t a = 0; a < kMemoryWords && reported < 8; ++a) {
    if (actual.memory[a] != expected.memory[a]) {
      ADD_FAILURE() << "word " << Hex4(static_cast<unsigned>(a)) << " is " << Hex4(actual.memory[a])
                    << ", expected " << Hex4(expected.memory[a]);
      ++reported;
    }
  }
}

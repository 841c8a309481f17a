// Runs of cycles (ExecuteInstructions) against single cycles (ExecuteInstruction), differentially:
// on random memory, both must send the same host calls in the same order and leave the same
// machine, and a run must end exactly after the instructions after which its caller has to look.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "machine/comet_machine.h"
#include "machine/operation_codes.h"
#include "machine/system_area.h"
#include "machine/machine_journal.h"
#include "machine/watch_set.h"
#include "tests/machine/recording_host.h"

namespace {

// Every defined code, a few twice so that the common ones dominate, and some undefined ones.
constexpr std::array<std::uint8_t, 44> kCodes = {
    ocLD,  ocST,  ocLEA, ocADD,  ocSUB,   ocAND,    ocOR,   ocEOR, ocCPA,  ocCPL, ocSLA,
    ocSRA, ocSLL, ocSRL, ocJPZ,  ocJMI,   ocJNZ,    ocJZE,  ocJMP, ocPUSH, ocPOP, ocCALL,
    ocRET, ocIN,  ocOUT, ocEXIT, ocINPUT, ocOUTPUT, ocEI,   ocDI,  ocRETI, ocLDM, ocSTM,
    ocSVC, ocNOP, ocLD,  ocST,   ocADD,   ocJNZ,    ocCALL, ocRET, 0x00,   0x13,  0xF0};
constexpr int kStirEvery = 100;  // steps; see Stir

// Instructions after which a caller's checks must run: they reach the host for the console, the
// port, the masks or the requests.
bool EndsARun(std::uint8_t code) {
  switch (code) {
    case ocIN:
    case ocOUT:
    case ocINPUT:
    case ocOUTPUT:
    case ocEI:
    case ocSTM: return true;
    default: return false;
  }
}

// Instruction words with random register fields (5..15 included), small operands (so that shift
// counts and OUT lengths stay short) and now and then any word at all.
void FillMemory(TCometMachine& m, std::mt19937& rng) {
  std::uniform_int_distribution<int> kind(0, 99);
  std::uniform_int_distribution<std::size_t> code(0, kCodes.size() - 1);
  std::uniform_int_distribution<unsigned> field(0, 15);
  std::uniform_int_distribution<unsigned> small(0, 63);
  std::uniform_int_distribution<unsigned> any(0, 0xFFFF);
  for (unsigned address = 0; address < kMemoryWords; ++address) {
    const int k = kind(rng);
    TWord word = 0;
    if (k < 50) {
      word = InstructionWord(kCodes[code(rng)], field(rng) % 8 == 7 ? field(rng) : field(rng) % 5,
                             field(rng) % 4 == 0 ? field(rng) : 0);
    } else if (k < 85) {
      word = static_cast<TWord>(small(rng));
    } else {
      word = static_cast<TWord>(any(rng));
    }
    m.WriteWord(static_cast<TWord>(address), word);
  }
}

// A recording host that also changes its wishes now and then, while the console or the port has
// it: those are the moments at which a host may do so.
class TChangingHost : public TRecordingHost {
 public:
  std::string ReadConsoleLine() override {
    Change();
    return TRecordingHost::ReadConsoleLine() + "line";
  }
  TPortBits InputPort(int portNumber, const TPortBits& bits) override {
    Change();
    return TRecordingHost::InputPort(portNumber, bits);
  }
  int changes = 0;  // 0: never

 private:
  void Change() {
    if (changes == 0) return;
    ++calls_;
    SetWantsNotifications(calls_ % changes == 1, calls_ % 2 == 0);
  }
  int calls_ = 0;
};

struct TMachineUnderTest {
  TChangingHost host;
  TCometMachine m{host};
  TMachineJournal journal;
  TWatchSet watch;
  std::optional<std::string> error;  // the EBadOperationCode text once one was raised
};

struct TRunCase {
  unsigned seed;
  bool stores;
  bool registers;
  int changes;  // see TChangingHost
  bool journal = false;
  bool watch = false;  // a few hundred words watched for reads and writes
  bool poke = false;   // words near PC written and interrupts requested between runs
};

void Prepare(TMachineUnderTest& t, const TRunCase& c) {
  t.host.Attach(t.m);
  std::mt19937 rng(c.seed);
  FillMemory(t.m, rng);
  if (c.journal) t.m.AttachJournal(&t.journal);
  if (c.watch) {
    for (int k = 0; k < 200; ++k) {
      const auto write = static_cast<TWord>(rng());
      const auto read = static_cast<TWord>(rng());
      t.watch.WatchWrites(write, write);
      t.watch.WatchReads(read, static_cast<TWord>(read + 1));
    }
    t.m.AttachWatchSet(&t.watch);
  }
  t.m.ResetMachine(static_cast<TWord>(rng()));
  for (int n = kRegGR0; n <= kRegGR4; ++n) t.m.SetRegister(n, static_cast<TWord>(rng()));
  t.m.SetFR(static_cast<TWord>(rng() % 8));
  t.host.SetWantsNotifications(c.stores, c.registers);
  t.host.changes = c.changes;
  t.host.Take();
}

std::vector<TWord> State(const TCometMachine& m) {
  std::vector<TWord> state;
  for (int n = 0; n < kRegisterCount; ++n) state.push_back(m.GetRegister(n));
  for (int k = 0; k < kMaskLines; ++k) state.push_back(static_cast<TWord>(m.GetMask(k)));
  for (int k = 0; k < kRequestLines; ++k) state.push_back(static_cast<TWord>(m.GetRequest(k)));
  for (unsigned address = 0; address < kMemoryWords; ++address)
    state.push_back(m.ReadWord(static_cast<TWord>(address)));
  return state;
}

// Random memory soon holds a program in a tight loop, on EXIT (which keeps PC) or NOP: both
// machines are moved on to the same random address, as a user's Reset would, every few runs and
// whenever the end bit is set.
void Stir(TMachineUnderTest& t, TWord pc) {
  t.m.SetFR(t.m.GetFR() & 7u);
  t.m.SetPC(pc);
}

// Between runs, as a user or a window may: a word of the next instruction (which the run
// before may have decoded) takes a random value, and now and then an interrupt line is
// requested (taken at once where the masks allow it, which pushes a frame).
void Poke(TMachineUnderTest& t, std::mt19937& rng) {
  const auto address = static_cast<TWord>(t.m.GetPC() + rng() % 2);
  const auto word = static_cast<TWord>(rng() % 2 == 0 ? InstructionWord(kCodes[rng() % 24], rng() % 5)
                                                      : rng());
  t.m.WriteWord(address, word);
  if (rng() % 4 == 0) t.m.SetRequest(static_cast<int>(rng() % kRequestLines), 1);
}

class InstructionRunTest : public testing::TestWithParam<TRunCase> {};

// Both machines go the same road: `single` one instruction at a time, `runs` in runs of random
// length. After every run the logs and the states must agree, and a run that ended before its
// limit must have ended right after an instruction that asks for it.
TEST_P(InstructionRunTest, RunsOfCyclesMatchSingleCycles) {
  const TRunCase& c = GetParam();
  TMachineUnderTest single;
  TMachineUnderTest runs;
  Prepare(single, c);
  Prepare(runs, c);
  std::mt19937 lengths(c.seed + 1);
  std::uniform_int_distribution<int> length(1, 200);
  constexpr std::uint64_t kSteps = 5000;
  std::uint64_t steps = 0;
  std::uint64_t stirred = 0;
  int earlyEnds = 0;
  while (steps < kSteps) {
    const std::uint64_t before = steps;
    const std::uint64_t until = std::min<std::uint64_t>(kSteps, steps + length(lengths));
    try {
      runs.m.ExecuteInstructions(steps, until);
    } catch (const EBadOperationCode& e) {
      runs.error = e.what();
    }
    // The same instructions one by one; the last one may end a run, none before it.
    for (std::uint64_t i = before; i < steps || (runs.error && i == steps); ++i) {
      const auto code = static_cast<std::uint8_t>(single.m.ReadWord(single.m.GetPC()) >> 8);
      try {
        single.m.ExecuteInstruction();
      } catch (const EBadOperationCode& e) {
        single.error = e.what();
        break;
      }
      const bool ends = EndsARun(code) || (single.m.GetFR() & kFlagEnd) != 0 ||
                        (c.watch && single.watch.Hit);
      if (i + 1 < steps) {
        ASSERT_FALSE(ends) << "a run went on after step " << i + 1;
      }
      if (i + 1 == steps && steps < until && !runs.error) {
        ASSERT_TRUE(ends) << "a run ended early after step " << steps;
        ++earlyEnds;
      }
    }
    ASSERT_EQ(runs.error, single.error) << "after " << steps << " steps";
    ASSERT_EQ(runs.host.Take(), single.host.Take()) << "after " << steps << " steps";
    ASSERT_EQ(State(runs.m), State(single.m)) << "after " << steps << " steps";
    const bool raised = runs.error.has_value();
    runs.error.reset();
    single.error.reset();
    if (c.poke) {
      std::mt19937 pokes(static_cast<unsigned>(steps));
      Poke(runs, pokes);
      pokes.seed(static_cast<unsigned>(steps));
      Poke(single, pokes);
      ASSERT_EQ(runs.host.Take(), single.host.Take()) << "after the poke at " << steps;
    }
    if (raised || (runs.m.GetFR() & kFlagEnd) != 0 || steps - stirred >= kStirEvery) {
      const auto pc = static_cast<TWord>(lengths());
      Stir(runs, pc);
      Stir(single, pc);
      stirred = steps;
    }
  }
  // The random programs must exercise the rule itself.
  EXPECT_GT(earlyEnds, 10);
  // Both journals give back the same states, entry by entry.
  for (int k = 0; c.journal && k < 300; ++k) {
    ASSERT_EQ(runs.journal.StepBack(runs.m), single.journal.StepBack(single.m));
    ASSERT_EQ(State(runs.m), State(single.m)) << "after " << k + 1 << " steps back";
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(RandomMemory, InstructionRunTest, testing::Values(
  TRunCase{1, true, true, 0}, TRunCase{2, false, false, 0}, TRunCase{3, true, false, 0},
  TRunCase{4, false, true, 0}, TRunCase{5, true, true, 3}, TRunCase{6, false, false, 2},
  TRunCase{11, false, true, 5}, TRunCase{8, true, true, 0}, TRunCase{9, false, false, 0},
  TRunCase{10, false, true, 4},
  // Words rewritten and interrupts taken between runs, the journal, the watch set.
  TRunCase{12, false, false, 0, false, false, true}, TRunCase{19, false, false, 0, false, false, true},
  TRunCase{13, true, true, 0, false, false, true},
  TRunCase{14, false, true, 3, false, false, true}, TRunCase{15, false, false, 0, true, false, true},
  TRunCase{16, false, true, 0, true, false, false}, TRunCase{17, false, false, 0, false, true, true},
  TRunCase{18, true, true, 0, true, true, true}));
// clang-format on

// The single cycle leaves the machine as it was for an undefined code; so does a run, which
// counts only the instructions before it.
TEST(InstructionRun, AnUndefinedCodeThrowsWithTheStepsBeforeIt) {
  TRecordingHost host;
  TCometMachine m(host);
  m.ResetMachine(0x0100);
  // LEA GR1,1,GR1; LEA GR1,1,GR1; code 00
  for (TWord a = 0x0100; TWord w : {InstructionWord(ocLEA, 1, 1), TWord{1},
                                    InstructionWord(ocLEA, 1, 1), TWord{1}, TWord{0x0000}})
    m.WriteWord(a++, w);
  std::uint64_t steps = 10;
  EXPECT_THROW(m.ExecuteInstructions(steps, 100), EBadOperationCode);
  EXPECT_EQ(steps, 12u);
  EXPECT_EQ(m.GetPC(), 0x0104);
  EXPECT_EQ(m.GetRegister(1), 2);
}

// A run stops at its limit, and at EXIT, whatever the limit.
TEST(InstructionRun, ARunEndsAtItsLimitAndAtTheEndBit) {
  TNullMachineHost host;
  TCometMachine m(host);
  m.ResetMachine(0);
  // LEA GR1,1,GR1 four times, EXIT
  for (TWord a = 0; a < 8; a += 2) {
    m.WriteWord(a, InstructionWord(ocLEA, 1, 1));
    m.WriteWord(static_cast<TWord>(a + 1), 1);
  }
  m.WriteWord(8, InstructionWord(ocEXIT));
  std::uint64_t steps = 0;
  m.ExecuteInstructions(steps, 3);
  EXPECT_EQ(steps, 3u);
  EXPECT_EQ(m.GetRegister(1), 3);
  m.ExecuteInstructions(steps, 3);
  EXPECT_EQ(steps, 3u);
  m.ExecuteInstructions(steps, 1000);
  EXPECT_EQ(steps, 5u);
  EXPECT_EQ(m.GetFR(), kFlagEnd);
}

// A program that rewrites instructions it has run: the operand of an LEA on every pass, then
// the first word of the loop's head into EXIT. One long run gives what single cycles give.
class InstructionRunRewrite : public ::testing::TestWithParam<bool> {};

TEST_P(InstructionRunRewrite, ARunSeesTheInstructionsItRewrites) {
  const bool journaled = GetParam();
  // clang-format off
  const TWord program[] = {
      InstructionWord(ocLEA, 1, 1), 1,       // 00 LOOP LEA GR1,1,GR1
      InstructionWord(ocST, 1),     0x0005,  // 02      ST  GR1,#0005
      InstructionWord(ocLEA, 2),    0,       // 04      LEA GR2,0 (its operand is GR1)
      InstructionWord(ocADD, 3),    0x0005,  // 06      ADD GR3,#0005
      InstructionWord(ocCPA, 1),    0x0020,  // 08      CPA GR1,#0020
      InstructionWord(ocJNZ),       0x0000,  // 0A      JNZ LOOP
      InstructionWord(ocLD),        0x0021,  // 0C      LD  GR0,#0021
      InstructionWord(ocST),        0x0000,  // 0E      ST  GR0,LOOP
      InstructionWord(ocJMP),       0x0000,  // 10      JMP LOOP (now EXIT)
  };
  // clang-format on
  TRecordingHost singleHost;
  TRecordingHost runHost;
  TCometMachine single(singleHost);
  TCometMachine run(runHost);
  TMachineJournal journal;
  for (TCometMachine* m : {&single, &run}) {
    for (TWord a = 0; TWord w : program) m->WriteWord(a++, w);
    m->WriteWord(0x0020, 1000);
    m->WriteWord(0x0021, InstructionWord(ocEXIT));
    m->ResetMachine(0);
  }
  // No notifications: the run takes the fastest path.
  singleHost.SetWantsNotifications(false, false);
  runHost.SetWantsNotifications(false, false);
  if (journaled) run.AttachJournal(&journal);
  const std::vector<TWord> start = State(run);
  std::uint64_t steps = 0;
  run.ExecuteInstructions(steps, 100000);
  std::uint64_t singleSteps = 0;
  while ((single.GetFR() & kFlagEnd) == 0 && singleSteps < 100000) {
    single.ExecuteInstruction();
    ++singleSteps;
  }
  EXPECT_EQ(steps, 6004u);
  EXPECT_EQ(singleSteps, 6004u);
  EXPECT_EQ(State(run), State(single));
  EXPECT_EQ(run.GetRegister(2), 1000);
  EXPECT_EQ(run.GetRegister(3), static_cast<TWord>(500500));
  if (journaled) {
    while (journal.StepBack(run)) {
    }
    EXPECT_EQ(State(run), start);
  }
}
INSTANTIATE_TEST_SUITE_P(WithAndWithoutJournal, InstructionRunRewrite, ::testing::Bool());

// Words that an instruction run on the machine writes (here the frame of an SVC, over the two
// instructions before it) are what the rest of the run executes: the frame's FR word (0) is no
// operation code.
TEST(InstructionRun, AFramePushedOverInstructionsIsWhatRunsNext) {
  TRecordingHost host;
  TCometMachine m(host);
  // 100 LEA GR1,1,GR1; 102 LEA GR2,1,GR2; 104 SVC; the handler at 200: JMP #0100.
  for (TWord a = 0x0100; TWord w : {InstructionWord(ocLEA, 1, 1), TWord{1},
                                    InstructionWord(ocLEA, 2, 2), TWord{1}, InstructionWord(ocSVC)})
    m.WriteWord(a++, w);
  m.WriteWord(0x0200, InstructionWord(ocJMP));
  m.WriteWord(0x0201, 0x0100);
  m.WriteWord(kSvcVector, 0x0200);
  m.ResetMachine(0x0100);
  m.SetRegister(kRegGR4, 0x0104);  // the frame goes to 101..103
  host.SetWantsNotifications(false, false);
  std::uint64_t steps = 0;
  EXPECT_THROW(m.ExecuteInstructions(steps, 100), EBadOperationCode);
  // LEA, LEA, SVC, JMP, then LEA GR1,#0106,GR1 (its operand the frame's return address).
  EXPECT_EQ(steps, 5u);
  EXPECT_EQ(m.GetRegister(1), 0x0107);
  EXPECT_EQ(m.GetPC(), 0x0102);
}

// A host that follows registers by value, as the environment's traces do: per register write
// (NotifyRegister) it reports each followed register that holds the value written, the written
// one first, and leaves out what its grain says changes nothing; during a run of cycles the
// machine makes the reports (NotifyRegisterFollowed). Both must report the same, in order.
class TFollowingHost : public TRecordingHost {
 public:
  TFollowingHost() { SetRegisterFollow(&follow); }
  void NotifyRegister(int number) override {
    if (number > kRegPC) return;
    const TWord value = machine_->GetRegister(number);
    if ((follow.Registers >> number & 1u) != 0) Report(number, value);
    for (int r = 0; r <= kRegPC; ++r) {
      if (r != number && (follow.Registers >> r & 1u) != 0 && machine_->GetRegister(r) == value)
        Report(r, value);
    }
  }
  void NotifyRegisterFollowed(int followed, TWord value) override {
    log.push_back("follow " + std::to_string(followed) + "=" + Hex4(value));
  }
  void NotifyRegistersWritten(unsigned) override {}
  void Use(const TCometMachine& m) {
    machine_ = &m;
    Attach(m);
  }
  using TMachineHost::SetWantsNotifications;
  TRegisterFollow follow;

 private:
  void Report(int r, TWord value) {
    if (follow.Report(r, value)) NotifyRegisterFollowed(r, value);
  }
  const TCometMachine* machine_ = nullptr;
};

class InstructionRunFollow : public ::testing::TestWithParam<unsigned> {};

TEST_P(InstructionRunFollow, ARunReportsTheFollowedRegistersAsSingleWritesWould) {
  const unsigned seed = GetParam();
  std::mt19937 rng(seed);
  TFollowingHost singleHost;
  TFollowingHost runHost;
  TCometMachine single(singleHost);
  TCometMachine run(runHost);
  TMachineJournal journal;
  if (seed % 2 == 0) run.AttachJournal(&journal);
  const unsigned followed = 1u << kRegPC | 1u << (1 + seed % 4) | (seed % 3 == 0 ? 1u : 0u);
  for (TFollowingHost* host : {&singleHost, &runHost}) {
    host->follow.Registers = followed;
    for (int r = 0; r <= kRegPC; ++r)
      host->follow.Grain[r] = (seed >> r & 1u) != 0 ? TRegisterFollow::kWordGrain
                                                    : (TRegisterFollow::kNothing | 0xFFF0);
    host->SetWantsNotifications(false, true, true);
  }
  singleHost.Use(single);
  runHost.Use(run);
  {
    std::mt19937 memory(seed);
    FillMemory(single, memory);
    memory.seed(seed);
    FillMemory(run, memory);
  }
  const auto entry = static_cast<TWord>(rng());
  single.ResetMachine(entry);
  run.ResetMachine(entry);
  singleHost.Take();
  runHost.Take();
  std::uint64_t steps = 0;
  int reports = 0;
  while (steps < 20000) {
    const std::uint64_t before = steps;
    std::optional<std::string> error;
    try {
      run.ExecuteInstructions(steps, steps + 32 + rng() % 200);
    } catch (const EBadOperationCode& e) {
      error = e.what();
    }
    for (std::uint64_t i = before; i < steps || (error && i == steps); ++i) {
      try {
        single.ExecuteInstruction();
      } catch (const EBadOperationCode&) {
        break;
      }
    }
    const std::vector<std::string> log = runHost.Take();
    ASSERT_EQ(log, singleHost.Take()) << "after " << steps << " steps";
    ASSERT_EQ(State(run), State(single)) << "after " << steps << " steps";
    reports += static_cast<int>(log.size());
    // As the environment does when it has shown the moves; and a new place now and then.
    if (rng() % 3 == 0) {
      singleHost.follow.Forget();
      runHost.follow.Forget();
    }
    if (error || (run.GetFR() & kFlagEnd) != 0 || rng() % 8 == 0) {
      const auto pc = static_cast<TWord>(rng());
      for (TCometMachine* m : {&single, &run}) {
        m->SetFR(m->GetFR() & 7u);
        m->SetPC(pc);
      }
      singleHost.Take();
      runHost.Take();
    }
  }
  EXPECT_GT(reports, 100);  // the programs must make reports to compare
}
INSTANTIATE_TEST_SUITE_P(RandomMemory, InstructionRunFollow, ::testing::Values(1u, 2u, 3u, 6u, 9u, 12u));

// A host content with a summary hears once per run of cycles which registers were written,
// with their final values in place, and before an instruction that reaches it for more (here
// the OUT).
TEST(InstructionRun, ASummaryNamesTheRegistersWrittenOncePerRun) {
  struct THost : TRecordingHost {
    void NotifyRegistersWritten(unsigned registers) override {
      log.push_back("registers " + std::to_string(registers) + " GR1=" +
                    Hex4(machine->GetRegister(1)) + " PC=" + Hex4(machine->GetPC()));
    }
    const TCometMachine* machine = nullptr;
  } host;
  TCometMachine m(host);
  host.Attach(m);
  host.machine = &m;
  m.ResetMachine(0);
  // LEA GR1,1,GR1; LEA GR1,1,GR1; OUT TEXT,LEN (four words); LEA GR2,5; EXIT; TEXT: 'A';
  // LEN: 1
  const TWord program[] = {
      InstructionWord(ocLEA, 1, 1), 1,  InstructionWord(ocLEA, 1, 1), 1,
      InstructionWord(ocOUT),       13, InstructionWord(ocOUT),       14,
      InstructionWord(ocLEA, 2),    5,  InstructionWord(ocEXIT),      0,
      0,                            'A', 1};
  for (TWord a = 0; TWord w : program) m.WriteWord(a++, w);
  host.SetWantsNotifications(false, true, true);
  host.Take();
  std::uint64_t steps = 0;
  m.ExecuteInstructions(steps, 100);  // ends after the OUT
  m.ExecuteInstructions(steps, 100);  // ends at EXIT
  EXPECT_EQ(steps, 5u);
  // 0x62: GR1, PC and FR; 0x64: GR2, PC and FR.
  // OUT itself runs on the machine, which announces its PC write.
  EXPECT_EQ(host.Take(),
            (std::vector<std::string>{"registers 98 GR1=0002 PC=0004", Reg(kRegPC, 0x0008),
                                      "write A", "registers 100 GR1=0002 PC=000A"}));
}

// A host that gave the machine store marks finds every word a run of cycles wrote marked
// there, with the words the written registers pointed at when the run began (the ones a window
// showed them at), and hears of them once per run instead of a NotifyStore each.
class InstructionRunMarks : public ::testing::TestWithParam<bool> {};

// The same with the journal on (as in the environment): the marks are the same, and each
// instruction can be stepped back.
TEST_P(InstructionRunMarks, StoreMarksTakeTheWordsARunWrote) {
  const bool journaled = GetParam();
  struct THost : TRecordingHost {
    void NotifyStoresMarked() override { log.push_back("marked"); }
    void NotifyRegistersWritten(unsigned registers) override {
      log.push_back("registers " + std::to_string(registers));
    }
    TStoreMarks marks{};
    using TMachineHost::SetStoreMarks;
  } host;
  TCometMachine m(host);
  TMachineJournal journal;
  if (journaled) m.AttachJournal(&journal);
  host.Attach(m);
  m.ResetMachine(0);
  m.SetRegister(2, 0x0345);
  // ST GR2,0x0200; LEA GR2,1,GR2; EXIT
  const TWord program[] = {InstructionWord(ocST, 2), 0x0200, InstructionWord(ocLEA, 2, 2), 1,
                           InstructionWord(ocEXIT)};
  for (TWord a = 0; TWord w : program) m.WriteWord(a++, w);
  host.SetWantsNotifications(true, true, true);
  host.SetStoreMarks(&host.marks);
  host.Take();
  std::uint64_t steps = 0;
  m.ExecuteInstructions(steps, 100);
  EXPECT_EQ(steps, 3u);
  EXPECT_EQ(m.ReadWord(0x0200), 0x0345);
  // One notice for the stores and one summary of the registers (GR2, PC, FR).
  EXPECT_EQ(host.Take(), (std::vector<std::string>{"registers 100", "marked"}));
  TStoreMarks expected{};
  expected[0x0200 >> 4] |= 1u;          // the stored word
  expected[0x0345 >> 4] |= 1u << 5;     // where GR2 pointed
  expected[0] |= 1u << 0;               // where PC pointed; not 2, which it passed through
  EXPECT_EQ(host.marks, expected);
  if (journaled) {
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(journal.StepBack(m));
    EXPECT_EQ(m.ReadWord(0x0200), 0);
    EXPECT_EQ(m.GetRegister(2), 0x0345);
    EXPECT_EQ(m.GetRegister(kRegPC), 0);
  }
}
INSTANTIATE_TEST_SUITE_P(WithAndWithoutJournal, InstructionRunMarks, ::testing::Bool());

}  // namespace

// The machine journal: a step back restores the exact state before an instruction (or a change
// from outside), on every path of the instruction cycle; console and port input are replayed
// when the instruction runs again; a long run is backed out to its start; the byte limit drops
// the oldest entries.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "machine/machine_journal.h"
#include "machine/system_area.h"
#include "tests/machine/step_case.h"

namespace {

// Everything the machine holds.
struct TSnapshot {
  std::vector<TWord> memory;
  TWord regs[kRegisterCount];
  std::vector<int> masks, requests;
  int port;
  TPortBits bits;

  explicit TSnapshot(const TCometMachine& m) : port(m.PortNumber()), bits(m.PortBits()) {
    for (std::size_t a = 0; a < kMemoryWords; ++a) memory.push_back(m.ReadWord(static_cast<TWord>(a)));
    for (int n = 0; n < kRegisterCount; ++n) regs[n] = m.GetRegister(n);
    for (int k = 0; k < kMaskLines; ++k) masks.push_back(m.GetMask(k));
    for (int k = 0; k < kRequestLines; ++k) requests.push_back(m.GetRequest(k));
  }
  // The first difference, or "" when there is none.
  std::string DifferenceFrom(const TSnapshot& o) const {
    for (int n = 0; n < kRegisterCount; ++n)
      if (regs[n] != o.regs[n])
        return std::string(kMachineRegisterNames[n]) + " " + Hex4(regs[n]) + " vs " + Hex4(o.regs[n]);
    for (std::size_t a = 0; a < memory.size(); ++a)
      if (memory[a] != o.memory[a])
        return "word " + Hex4(static_cast<unsigned>(a)) + " " + Hex4(memory[a]) + " vs " +
               Hex4(o.memory[a]);
    if (masks != o.masks) return "masks";
    if (requests != o.requests) return "requests";
    if (port != o.port || bits != o.bits) return "port latch";
    return "";
  }
};

// How the instruction is run: the single cycle, or a run of cycles with the host wanting all
// notifications or none (the local core that writes the journal itself).
enum class TPath { Single, RunNotified, RunQuiet };

class TQuietHost : public TRecordingHost {
 public:
  void Want(bool all) { SetWantsNotifications(all, all); }
};

struct TJournalCase {
  std::string name;
  std::function<void(TCometMachine&, TQuietHost&)> setUp;  // state and inputs
  int consoleLines = 0;  // written by the instruction
};

void Execute(TCometMachine& m, TQuietHost& host, TPath path) {
  if (path == TPath::Single) {
    m.ExecuteInstruction();
    return;
  }
  host.Want(path == TPath::RunNotified);
  std::uint64_t steps = 0;
  m.ExecuteInstructions(steps, 1);
  host.Want(true);
  ASSERT_EQ(steps, 1u);
}

std::vector<std::string> Asked(const std::vector<std::string>& log) {
  std::vector<std::string> asked;
  for (const std::string& r : log)
    if (r == "read" || r.rfind("input-port", 0) == 0) asked.push_back(r);
  return asked;
}

void PutWords(TCometMachine& m, TWord at, std::initializer_list<TWord> words) {
  for (TWord w : words) m.WriteWord(at++, w);
}

// PC = 0x1000, SP = 0x8000, the system area loaded, some registers and words set.
void Base(TCometMachine& m) {
  m.LoadSystemArea();
  m.ResetMachine(0x1000);
  m.SetRegister(1, 0x0005);
  m.SetRegister(2, 0x8001);
  m.SetRegister(4, 0x8000);
  m.WriteWord(0x2000, 0x1234);
  m.WriteWord(0x2001, 0x0003);
}

const std::vector<TJournalCase>& Cases() {
  static const std::vector<TJournalCase> cases = {
      {"LD", [](auto& m, auto&) { Base(m); PutWords(m, 0x1000, {Op(ocLD, 3), 0x2000}); }},
      {"ST", [](auto& m, auto&) { Base(m); PutWords(m, 0x1000, {Op(ocST, 2), 0x2000}); }},
      {"ADD_overflows_to_zero",
       [](auto& m, auto&) {
         Base(m);
         m.SetRegister(1, 0xFFFF);
         PutWords(m, 0x1000, {Op(ocADD, 1), 0x2002});
         m.WriteWord(0x2002, 1);
       }},
      {"SRA_by_three", [](auto& m, auto&) { Base(m); PutWords(m, 0x1000, {Op(ocSRA, 2), 3}); }},
      {"PUSH", [](auto& m, auto&) { Base(m); PutWords(m, 0x1000, {Op(ocPUSH, 0, 1), 0x0100}); }},
      {"POP_GR4", [](auto& m, auto&) { Base(m); PutWords(m, 0x1000, {Op(ocPOP, 4), 0}); }},
      {"CALL", [](auto& m, auto&) { Base(m); PutWords(m, 0x1000, {Op(ocCALL), 0x1100}); }},
      {"RET", [](auto& m, auto&) { Base(m); m.WriteWord(0x8000, 0x1234); PutWords(m, 0x1000, {Op(ocRET), 0}); }},
      {"EXIT", [](auto& m, auto&) { Base(m); PutWords(m, 0x1000, {Op(ocEXIT), 0}); }},
      {"IN_with_replay",
       [](auto& m, auto& host) {
         Base(m);
         PutWords(m, 0x1000, {Op(ocIN), 0x2000, Op(ocIN), 0x2100});
         host.inputLines = {"HELLO"};
       },
       1},
      {"IN_that_overwrites_its_own_buffer_address",
       [](auto& m, auto& host) {
         Base(m);
         PutWords(m, 0x1000, {Op(ocIN), 0x1001, Op(ocIN), 0x2100});
         host.inputLines = {"ABCDEFG"};
       },
       1},
      {"OUT",
       [](auto& m, auto&) {
         Base(m);
         PutWords(m, 0x1000, {Op(ocOUT), 0x2000, Op(ocOUT), 0x2001});
       },
       1},
      {"INPUT_with_replay",
       [](auto& m, auto& host) {
         Base(m);
         PutWords(m, 0x1000, {Op(ocINPUT), 0x0012});
         host.inputPorts = {PortBitsOf(0x8421, 0)};
       }},
      {"INPUT_parity_trap",
       [](auto& m, auto& host) {
         Base(m);
         PutWords(m, 0x1000, {Op(ocINPUT), 0x0003});
         host.inputPorts = {PortBitsOf(0x0001, 0)};
       }},
      {"OUTPUT", [](auto& m, auto&) { Base(m); PutWords(m, 0x1000, {Op(ocOUTPUT), 0x0044}); }},
      {"EI_takes_a_pending_interrupt",
       [](auto& m, auto&) {
         Base(m);
         m.SetRequest(2, 1);
         m.SetMask(2, 0);
         PutWords(m, 0x1000, {Op(ocEI), 0});
       }},
      {"STM_unmasks_and_takes_an_interrupt",
       [](auto& m, auto&) {
         Base(m);
         m.SetFR(kFlagInterruptEnable);
         m.SetRequest(5, 1);
         m.SetRegister(3, 0x0000);
         PutWords(m, 0x1000, {Op(ocSTM, 3), 0});
       }},
      {"RETI",
       [](auto& m, auto&) {
         Base(m);
         PutWords(m, 0x8000, {0x1200, 0x0005, 0x7777});
         PutWords(m, 0x1000, {Op(ocRETI), 0});
       }},
      {"SVC", [](auto& m, auto&) { Base(m); m.SetFR(kFlagInterruptEnable); PutWords(m, 0x1000, {Op(ocSVC), 0}); }},
      {"LDM", [](auto& m, auto&) { Base(m); PutWords(m, 0x1000, {Op(ocLDM, 1), 0}); }},
  };
  return cases;
}

class JournalStep : public testing::TestWithParam<std::tuple<std::size_t, TPath>> {};

TEST_P(JournalStep, StepBackRestoresTheStateAndGoingForwardReplaysTheInput) {
  const auto [index, path] = GetParam();
  const TJournalCase& c = Cases()[index];
  TQuietHost host;
  TCometMachine m(host);
  host.Attach(m);
  c.setUp(m, host);
  TMachineJournal journal;
  m.AttachJournal(&journal);
  const TSnapshot before(m);
  host.log.clear();

  Execute(m, host, path);
  const TSnapshot after(m);
  host.log.clear();
  ASSERT_NE(before.DifferenceFrom(after), "") << "the instruction changed nothing";
  ASSERT_EQ(journal.Entries(), 1u);

  TStepBackResult undone;
  ASSERT_TRUE(journal.StepBack(m, &undone));
  EXPECT_EQ(TSnapshot(m).DifferenceFrom(before), "");
  EXPECT_EQ(undone.ConsoleLines, c.consoleLines);
  EXPECT_FALSE(undone.External);
  EXPECT_FALSE(journal.StepBack(m));

  // The host has no more answers: the input must come from the journal.
  Execute(m, host, path);
  EXPECT_EQ(TSnapshot(m).DifferenceFrom(after), "");
  EXPECT_EQ(Asked(host.Take()), std::vector<std::string>{});
  EXPECT_FALSE(journal.HasReplay());
}

std::string JournalCaseName(const testing::TestParamInfo<std::tuple<std::size_t, TPath>>& info) {
  static const char* const kPaths[] = {"Single", "RunNotified", "RunQuiet"};
  return Cases()[std::get<0>(info.param)].name + "_" +
         kPaths[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Table, JournalStep,
                         testing::Combine(testing::Range<std::size_t>(0, Cases().size()),
                                          testing::Values(TPath::Single, TPath::RunNotified,
                                                          TPath::RunQuiet)),
                         JournalCaseName);

class Journal : public MachineTest {
 protected:
  Journal() { m.AttachJournal(&journal); }
  TMachineJournal journal;
};

TEST_F(Journal, AnInterruptRequestFromOutsideIsOneEntryAndEndsTheReplay) {
  Base(m);
  PutWords(m, 0x1000, {Op(ocIN), 0x2000, Op(ocIN), 0x2100, Op(ocNOP), 0});
  m.SetFR(kFlagInterruptEnable);
  m.SetMask(1, 0);
  host.inputLines = {"A"};
  journal.Clear();
  const TSnapshot start(m);
  m.ExecuteInstruction();
  const TSnapshot afterIn(m);
  m.SetRequest(1, 1);  // taken at once: frame, vector, request cleared
  ASSERT_EQ(m.GetPC(), kSystemAreaImage[kInterruptVectorBase + 1]);
  ASSERT_EQ(journal.Entries(), 2u);

  TStepBackResult undone;
  ASSERT_TRUE(journal.StepBack(m, &undone));
  EXPECT_TRUE(undone.External);
  EXPECT_EQ(TSnapshot(m).DifferenceFrom(afterIn), "");
  ASSERT_TRUE(journal.StepBack(m));
  EXPECT_EQ(TSnapshot(m).DifferenceFrom(start), "");
  EXPECT_TRUE(journal.HasReplay());
  // A change from outside makes the future another one: nothing is replayed.
  m.SetRegister(3, 1);
  EXPECT_FALSE(journal.HasReplay());
}

TEST_F(Journal, AnUndefinedOperationCodeLeavesNoEntry) {
  Base(m);
  journal.Clear();
  PutWords(m, 0x1000, {0xFF00, 0});
  journal.Clear();
  EXPECT_THROW(m.ExecuteInstruction(), EBadOperationCode);
  std::uint64_t steps = 0;
  EXPECT_THROW(m.ExecuteInstructions(steps, 10), EBadOperationCode);
  EXPECT_EQ(journal.Entries(), 0u);
}

// A loop of 9 instructions with a store, a push and pop, a call and return per round; without
// rounds it never ends.
void PutLoop(TCometMachine& m, TWord rounds) {
  Base(m);
  PutWords(m, 0x1000,
           {Op(ocLEA, 1), 0,                 // 1000 LEA GR1,0
            Op(ocLEA, 1, 1), 1,              // 1002 LEA GR1,1,GR1
            Op(ocST, 1), 0x3000,             // 1004 ST GR1,#3000
            Op(ocPUSH, 0, 1), 0,             // 1006 PUSH 0,GR1
            Op(ocPOP, 2), 0,                 // 1008 POP GR2
            Op(ocCALL), 0x1020,              // 100A CALL #1020
            Op(ocCPL, 1), 0x3002,            // 100C CPL GR1,#3002
            Op(ocJNZ), 0x1002,               // 100E JNZ #1002
            Op(ocEXIT), 0});                 // 1010 EXIT
  PutWords(m, 0x1020, {Op(ocST, 2), 0x3001, Op(ocRET), 0});
  m.WriteWord(0x3002, rounds);
  if (rounds == 0) m.WriteWord(0x100E, Op(ocJMP));
}

TEST_F(Journal, ALongFastRunIsBackedOutToItsStart) {
  PutLoop(m, 40000);
  journal.Clear();
  const TSnapshot start(m);
  host.SetWantsNotifications(false, false);
  std::uint64_t steps = 0;
  m.ExecuteInstructions(steps, ~std::uint64_t{0});
  ASSERT_EQ(steps, 1u + 40000u * 9u + 1u);
  ASSERT_NE(m.GetFR() & kFlagEnd, 0);
  ASSERT_EQ(journal.Entries(), steps);
  host.SetWantsNotifications(true, true);
  std::uint64_t back = 0;
  while (journal.StepBack(m)) ++back;
  EXPECT_EQ(back, steps);
  EXPECT_EQ(TSnapshot(m).DifferenceFrom(start), "");
}

// --- Segments: long runs of standard instructions recorded as copies every so many ---

constexpr std::uint64_t kSegmentStart = TMachineJournal::kEntriesBeforeSnapshot;
constexpr std::uint64_t kInterval = TMachineJournal::kSnapshotInterval;

// The machine as PutLoop leaves it after `steps` instructions, run without a journal.
TSnapshot StateAfter(TWord rounds, std::uint64_t steps) {
  TQuietHost host;
  TCometMachine m(host);
  PutLoop(m, rounds);
  host.Want(false);
  std::uint64_t done = 0;
  m.ExecuteInstructions(done, steps);
  EXPECT_EQ(done, steps);
  return TSnapshot(m);
}

// Steps back until `entries` are left.
void BackTo(TMachineJournal& journal, TCometMachine& m, std::uint64_t entries) {
  while (journal.Entries() > entries)
    if (!journal.StepBack(m)) break;
  ASSERT_EQ(journal.Entries(), entries);
}

TEST_F(Journal, EveryStepBackThroughASegmentGivesTheStateOfARunWithoutTheJournal) {
  PutLoop(m, 0);
  journal.Clear();
  host.SetWantsNotifications(false, false);
  const std::uint64_t total = kSegmentStart + 2 * kInterval + 1000;
  std::uint64_t steps = 0;
  // In slices, as the environment runs: the segment goes on from one to the next.
  while (steps < total) m.ExecuteInstructions(steps, std::min(total, steps + 1000));
  ASSERT_EQ(journal.Entries(), total);
  // Far less than the 16 bytes an entry of its own takes.
  EXPECT_LT(journal.BytesInUse(), total * 4);
  // The last instruction, inside the newest stretch, at and around the copies, the entries
  // before the segment, the start.
  for (const std::uint64_t at :
       {total - 1, total - 999, kSegmentStart + 2 * kInterval, kSegmentStart + 2 * kInterval - 1,
        kSegmentStart + kInterval, kSegmentStart + 1, kSegmentStart, kSegmentStart - 1,
        std::uint64_t{0}}) {
    BackTo(journal, m, at);
    EXPECT_EQ(TSnapshot(m).DifferenceFrom(StateAfter(0, at)), "") << "after " << at;
  }
  EXPECT_FALSE(journal.StepBack(m));
}

TEST_F(Journal, AStepBackIntoASegmentThenNewStepsAndAChangeFromOutsideAreAllUndone) {
  PutLoop(m, 0);
  journal.Clear();
  const TSnapshot start(m);
  host.SetWantsNotifications(false, false);
  std::uint64_t steps = 0;
  m.ExecuteInstructions(steps, kSegmentStart + kInterval + 500);
  ASSERT_TRUE(journal.StepBack(m));
  ASSERT_TRUE(journal.StepBack(m));
  const std::uint64_t backAt = journal.Entries();
  const TSnapshot back(m);
  steps = 0;
  m.ExecuteInstructions(steps, kSegmentStart + kInterval);  // entries, then a new segment
  host.SetWantsNotifications(true, true);
  const std::uint64_t changeAt = journal.Entries();
  const TSnapshot beforeChange(m);
  m.SetRegister(3, 0x7777);
  m.WriteWord(0x3000, 0);  // the loop's counter, from outside
  const TSnapshot afterChange(m);
  host.SetWantsNotifications(false, false);
  steps = 0;
  m.ExecuteInstructions(steps, 3 * kInterval);
  const TSnapshot end(m);
  ASSERT_EQ(journal.Entries(), changeAt + 2 + 3 * kInterval);

  BackTo(journal, m, changeAt + 2);
  EXPECT_EQ(TSnapshot(m).DifferenceFrom(afterChange), "");
  BackTo(journal, m, changeAt);
  EXPECT_EQ(TSnapshot(m).DifferenceFrom(beforeChange), "");
  BackTo(journal, m, backAt);
  EXPECT_EQ(TSnapshot(m).DifferenceFrom(back), "");
  BackTo(journal, m, 0);
  EXPECT_EQ(TSnapshot(m).DifferenceFrom(start), "");
}

// The words a step back reports, and LastEntry after every instruction (a trace), are those of
// the same run recorded entry by entry.
TEST_F(Journal, ASegmentsLastEntryAndUndoneWordsAreThoseOfEntries) {
  PutLoop(m, 0);
  journal.Clear();
  host.SetWantsNotifications(false, false);
  TQuietHost otherHost;
  TCometMachine other(otherHost);  // wants every notification: an entry per instruction
  PutLoop(other, 0);
  TMachineJournal entries;
  other.AttachJournal(&entries);
  std::uint64_t steps = 0;
  std::uint64_t otherSteps = 0;
  TWord before[kRegisterCount];
  TWord otherBefore[kRegisterCount];
  std::vector<TWord> words;
  std::vector<TWord> otherWords;
  while (steps < kSegmentStart + 3000) {
    m.ExecuteInstructions(steps, steps + 1);
    other.ExecuteInstructions(otherSteps, otherSteps + 1);
    ASSERT_TRUE(journal.LastEntry(m, before, words));
    ASSERT_TRUE(entries.LastEntry(other, otherBefore, otherWords));
    ASSERT_EQ(words, otherWords) << "after " << steps;
    ASSERT_TRUE(std::equal(before, before + kRegisterCount, otherBefore)) << "after " << steps;
  }
  for (int k = 0; k < 3000; ++k) {
    TStepBackResult undone;
    TStepBackResult otherUndone;
    ASSERT_TRUE(journal.StepBack(m, &undone));
    ASSERT_TRUE(entries.StepBack(other, &otherUndone));
    ASSERT_EQ(undone.Words, otherUndone.Words);
  }
}

// A run stops right after a console instruction however long the segment before it.
TEST_F(Journal, AConsoleInstructionAfterASegmentEndsTheRunAndIsAnEntry) {
  Base(m);
  const TWord rounds = 3 * static_cast<TWord>(kSegmentStart);
  PutWords(m, 0x1000,
           {Op(ocLEA, 1), 0,                       // 1000 LEA GR1,0
            Op(ocLEA, 1, 1), 1,                    // 1002 LEA GR1,1,GR1
            Op(ocCPL, 1), 0x3002,                  // 1004 CPL GR1,#3002
            Op(ocJNZ), 0x1002,                     // 1006 JNZ #1002
            Op(ocOUT), 0x2000, Op(ocOUT), 0x2001,  // 1008 OUT #2000,#2001
            Op(ocJMP), 0x1000});                   // 100C JMP #1000
  m.WriteWord(0x3002, rounds);
  journal.Clear();
  const TSnapshot start(m);
  host.SetWantsNotifications(false, false);
  std::uint64_t steps = 0;
  m.ExecuteInstructions(steps, ~std::uint64_t{0});
  EXPECT_EQ(steps, 1u + 3u * rounds + 1u);
  EXPECT_EQ(m.GetPC(), 0x100C);
  TStepBackResult undone;
  ASSERT_TRUE(journal.StepBack(m, &undone));
  EXPECT_EQ(undone.ConsoleLines, 1);
  EXPECT_EQ(m.GetPC(), 0x1008);
  BackTo(journal, m, 0);
  EXPECT_EQ(TSnapshot(m).DifferenceFrom(start), "");
}

// Writes a count into every 64th word of #8000..#FFFF, round after round: every copy has half
// the memory's pages of its own.
void PutScatter(TCometMachine& m) {
  Base(m);
  PutWords(m, 0x1000,
           {Op(ocLEA, 1, 1), 64,     // 1000 LEA GR1,64,GR1
            Op(ocAND, 1), 0x1010,    // 1002 AND GR1,#1010
            Op(ocLEA, 2, 2), 1,      // 1004 LEA GR2,1,GR2
            Op(ocST, 2, 1), 0x8000,  // 1006 ST GR2,#8000,GR1
            Op(ocJMP), 0x1000});     // 1008 JMP #1000
  m.WriteWord(0x1010, 0x7FC0);
}

TSnapshot ScatterAfter(std::uint64_t steps) {
  TQuietHost host;
  TCometMachine m(host);
  PutScatter(m);
  host.Want(false);
  std::uint64_t done = 0;
  m.ExecuteInstructions(done, steps);
  return TSnapshot(m);
}

// Within a small limit the oldest copies go, with the instructions they began; the limit
// lowered takes effect at once; Clear gives everything back.
TEST(JournalLimit, ASegmentKeepsItsNewestCopiesWithinTheLimit) {
  TQuietHost host;
  TCometMachine m(host);
  TMachineJournal journal;
  PutScatter(m);
  m.AttachJournal(&journal);
  host.Want(false);
  std::uint64_t steps = 0;
  const std::uint64_t copies =
      TMachineJournal::kMinByteLimit / (kMemoryWords / 2 * sizeof(TWord)) + 1;
  m.ExecuteInstructions(steps, copies * kInterval);
  EXPECT_EQ(journal.Entries(), steps);
  journal.SetByteLimit(TMachineJournal::kMinByteLimit);
  EXPECT_LE(journal.BytesInUse(), TMachineJournal::kMinByteLimit);
  const std::uint64_t kept = journal.Entries();
  EXPECT_LT(kept, steps);
  EXPECT_GE(kept, kInterval);
  // The newest instructions are kept whole: back to one of the copies.
  const TSnapshot end(m);
  steps = 0;
  m.ExecuteInstructions(steps, 3 * kInterval);
  EXPECT_LE(journal.BytesInUse(), TMachineJournal::kMinByteLimit);
  const std::uint64_t oldest = (copies + 3) * kInterval - journal.Entries();
  BackTo(journal, m, journal.Entries() - 3 * kInterval);
  EXPECT_EQ(TSnapshot(m).DifferenceFrom(end), "");
  // Back to the oldest instruction kept: one of the loop, with the memory as it then was.
  BackTo(journal, m, 0);
  EXPECT_EQ(TSnapshot(m).DifferenceFrom(ScatterAfter(oldest)), "");
  journal.Clear();
  EXPECT_EQ(journal.BytesInUse(), 0u);
  EXPECT_TRUE(journal.Empty());
}

// At least 10 million instructions in 256 MiB, the oldest dropped first.
TEST(JournalLimit, TheByteLimitKeepsTheNewestEntries) {
  TNullMachineHost host;
  TCometMachine m(host);
  TMachineJournal journal;
  PutLoop(m, 0);
  m.AttachJournal(&journal);
  std::uint64_t steps = 0;
  m.ExecuteInstructions(steps, 20'000'000);
  ASSERT_EQ(steps, 20'000'000u);
  EXPECT_LE(journal.BytesInUse(), TMachineJournal::kDefaultByteLimit);
  EXPECT_GE(journal.Entries(), 10'000'000u);
  EXPECT_LT(journal.Entries(), steps);
  const std::uint64_t kept = journal.Entries();
  std::uint64_t back = 0;
  while (journal.StepBack(m)) ++back;
  EXPECT_EQ(back, kept);
  // Where the oldest kept entry began: an instruction of the loop.
  EXPECT_GE(m.GetPC(), 0x1002);
  EXPECT_LE(m.GetPC(), 0x1022);
}

}  // namespace

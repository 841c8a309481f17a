// The instruction cycle against a bare switch-dispatch loop over the same words.
//
// BM_ExecuteInstruction runs a counting loop (LD, ADD, ST, LEA, CALL/RET, CPA, JNZ, JMP) through
// TCometMachine::ExecuteInstruction with a host whose notifications do nothing; the _OpaqueHost
// and _MutedHost variants run it with a do-nothing host the compiler cannot see through and with
// one that has turned the notifications off. BM_BareSwitch runs the same words through a plain
// switch over a plain array that implements just these instructions (flag rule included) and
// notifies nobody. All report instructions per second; the program prints each machine variant's
// time over the bare switch's at the end, so one run gives every figure.

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "bench/timing_report.h"
#include "machine/comet_machine.h"
#include "machine/operation_codes.h"

namespace {

constexpr TWord kEntry = 0x1000;
constexpr TWord kCounter = 0x1020;
constexpr TWord kOne = 0x1021;
constexpr TWord kLimit = 0x1022;
constexpr TWord kStack = 0x8000;
constexpr int kBatch = 4096;  // instructions per benchmark iteration

// clang-format off
const std::vector<std::pair<TWord, TWord>> kProgram = {
  {0x1000, InstructionWord(ocLD, 1)},     {0x1001, kCounter},  // LOOP LD   GR1, CNT
  {0x1002, InstructionWord(ocADD, 1)},    {0x1003, kOne},      //      ADD  GR1, ONE
  {0x1004, InstructionWord(ocST, 1)},     {0x1005, kCounter},  //      ST   GR1, CNT
  {0x1006, InstructionWord(ocLEA, 2, 2)}, {0x1007, 0x0001},    //      LEA  GR2, 1, GR2
  {0x1008, InstructionWord(ocCALL)},      {0x1009, 0x1018},    //      CALL SUB
  {0x100A, InstructionWord(ocCPA, 1)},    {0x100B, kLimit},    //      CPA  GR1, LIM
  {0x100C, InstructionWord(ocJNZ)},       {0x100D, 0x1000},    //      JNZ  LOOP
  {0x100E, InstructionWord(ocLEA, 1)},    {0x100F, 0x0000},    //      LEA  GR1, 0
  {0x1010, InstructionWord(ocST, 1)},     {0x1011, kCounter},  //      ST   GR1, CNT
  {0x1012, InstructionWord(ocJMP)},       {0x1013, 0x1000},    //      JMP  LOOP
  {0x1018, InstructionWord(ocRET)},       {0x1019, 0x0000},    // SUB  RET
  {kCounter, 0}, {kOne, 1}, {kLimit, 1000},
};
// clang-format on

// A host whose notifications do nothing, defined here, out of the library's sight: the library
// cannot guess its type (as GCC does for TNullMachineHost, whose empty bodies it sees and checks
// for before the indirect call), so every notification is a real indirect call, as with the
// application manager during fast run.
class TOpaqueQuietHost final : public TNullMachineHost {
 public:
  void NotifyStore(TWord, TWord) override { benchmark::ClobberMemory(); }
  void NotifyRegister(int) override { benchmark::ClobberMemory(); }
};

// The same opaque host with the notifications turned off, as the application manager turns
// them off while no window follows the machine (a fast run).
class TMutedHost final : public TNullMachineHost {
 public:
  TMutedHost() { SetWantsNotifications(false, false); }
  void NotifyStore(TWord, TWord) override { benchmark::ClobberMemory(); }
  void NotifyRegister(int) override { benchmark::ClobberMemory(); }
};

// The baseline: the same instructions on a plain array, no notifications, no host.
struct TBareMachine {
  std::array<std::uint16_t, 0x10000> mem{};
  std::uint16_t reg[16] = {};  // 0..4 GR, the rest unused
  std::uint16_t pc = kEntry;
  std::uint16_t fr = 0;
};

void BareFlags(TBareMachine& b, std::uint16_t r) {
  b.fr = static_cast<std::uint16_t>((b.fr & 4) | ((r & 0x8000) ? 2 : 0) | (r == 0 ? 1 : 0));
}

void BareRun(TBareMachine& b, int count) {
  for (int i = 0; i < count; ++i) {
    const std::uint16_t w0 = b.mem[b.pc];
    const std::uint16_t adr = b.mem[static_cast<std::uint16_t>(b.pc + 1)];
    const unsigned gr = (w0 >> 4) & 0xF;
    const unsigned xr = w0 & 0xF;
    const std::uint16_t ea = xr == 0 ? adr : static_cast<std::uint16_t>(adr + b.reg[xr]);
    switch (w0 >> 8) {
      case ocLD:
        b.reg[gr] = b.mem[ea];
        b.pc += 2;
        break;
      case ocST:
        b.mem[ea] = b.reg[gr];
        b.pc += 2;
        break;
      case ocLEA:
        b.reg[gr] = ea;
        BareFlags(b, ea);
        b.pc += 2;
        break;
      case ocADD:
        b.reg[gr] = static_cast<std::uint16_t>(b.reg[gr] + b.mem[ea]);
        BareFlags(b, b.reg[gr]);
        b.pc += 2;
        break;
      case ocCPA: {
        const auto r = static_cast<std::int16_t>(b.reg[gr]);
        const auto v = static_cast<std::int16_t>(b.mem[ea]);
        b.fr = static_cast<std::uint16_t>((b.fr & 4) | (r < v ? 2 : r == v ? 1 : 0));
        b.pc += 2;
        break;
      }
      case ocJNZ: b.pc = (b.fr & 1) ? static_cast<std::uint16_t>(b.pc + 2) : ea; break;
      case ocJMP: b.pc = ea; break;
      case ocCALL:
        --b.reg[4];
        b.mem[b.reg[4]] = static_cast<std::uint16_t>(b.pc + 2);
        b.pc = ea;
        break;
      case ocRET:
        b.pc = b.mem[b.reg[4]];
        ++b.reg[4];
        break;
      default: std::abort();
    }
  }
}

void Load(TCometMachine& m) {
  for (const auto& [address, word] : kProgram) m.WriteWord(address, word);
  m.ResetMachine(kEntry);
  m.SetRegister(kRegGR4, kStack);
}

void Load(TBareMachine& b) {
  for (const auto& [address, word] : kProgram) b.mem[address] = word;
  b.reg[4] = kStack;
}

// Both implementations must agree before their speeds are compared.
bool SameResult() {
  TNullMachineHost host;
  TCometMachine m(host);
  Load(m);
  TBareMachine b;
  Load(b);
  constexpr int kSteps = 100000;
  for (int i = 0; i < kSteps; ++i) m.ExecuteInstruction();
  BareRun(b, kSteps);
  for (int n = 0; n < 5; ++n) {
    if (m.GetRegister(n) != b.reg[n]) return false;
  }
  return m.GetPC() == b.pc && m.GetFR() == b.fr && m.ReadWord(kCounter) == b.mem[kCounter];
}

void SetRate(benchmark::State& state) {
  state.counters["instructions"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * kBatch, benchmark::Counter::kIsRate);
}

template <typename Host>
void RunMachine(benchmark::State& state) {
  if (!SameResult()) {
    state.SkipWithError("the machine and the baseline disagree");
    return;
  }
  Host host;
  TCometMachine m(host);
  Load(m);
  for (auto _ : state) {
    for (int i = 0; i < kBatch; ++i) m.ExecuteInstruction();
  }
  benchmark::DoNotOptimize(m.GetPC());
  SetRate(state);
}

// TNullMachineHost: the header's do-nothing host.
void BM_ExecuteInstruction(benchmark::State& state) {
  RunMachine<TNullMachineHost>(state);
}
BENCHMARK(BM_ExecuteInstruction);

// A do-nothing host that the compiler cannot see through.
void BM_ExecuteInstruction_OpaqueHost(benchmark::State& state) {
  RunMachine<TOpaqueQuietHost>(state);
}
BENCHMARK(BM_ExecuteInstruction_OpaqueHost);

// A host that has turned the store and register notifications off.
void BM_ExecuteInstruction_MutedHost(benchmark::State& state) {
  RunMachine<TMutedHost>(state);
}
BENCHMARK(BM_ExecuteInstruction_MutedHost);

void BM_BareSwitch(benchmark::State& state) {
  TBareMachine b;
  Load(b);
  for (auto _ : state) {
    BareRun(b, kBatch);
    benchmark::DoNotOptimize(b.pc);
    benchmark::ClobberMemory();
  }
  SetRate(state);
}
BENCHMARK(BM_BareSwitch);

}  // namespace

// Each time is one batch of the same instructions, so the time ratio is the speed ratio.
int main(int argc, char** argv) {
  return RunBenchmarksWithRatios(argc, argv, [](const TTimingReporter& report) {
    for (const char* name : {"BM_ExecuteInstruction", "BM_ExecuteInstruction_OpaqueHost",
                             "BM_ExecuteInstruction_MutedHost"}) {
      const std::string text = std::string(name) + " / bare switch (target: at most 2)";
      report.PrintRatio(text.c_str(), name, "BM_BareSwitch");
    }
  });
}

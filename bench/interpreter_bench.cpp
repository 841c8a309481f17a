// The real paths of a run against a bare interpreter, on the same words, in one run.
//
// BM_BareSwitch runs a program through a plain switch over a plain array that implements just
// the instructions the programs use (flag rule included) and notifies nobody: the limit of the
// machine the benchmark runs on. The other benchmarks run the same program, assembled from the
// same source:
//   BM_MachineRun  TCometMachine::ExecuteInstructions with a host that wants no notifications;
//   BM_FastRun     the IDE's fast run: RunCommand(rsFastRun), the execution loop with the
//                  manager as the host and an event pass (an idle pump) every time slice;
//   BM_FastRunJournal  the same with the machine journal on (the IDE's default);
//   BM_CliRun      kobune-cli run: the whole command (assembling included) with its step limit
//                  and a schedule of --request interrupts, output to /dev/null.
//   BM_BareLimit   the reference loop of the speed limit: a switch over LD, SUB, JNZ and EXIT
//                  alone, with no stop checks at all (program 2 only).
// Programs: /0 a counting loop (LD, SUB, JNZ, EXIT), /1 a mixed one (CALL/RET, PUSH/POP,
// LD/ST/ADD/CPA with an index register, shifts), /2 the counting loop of the speed limit (10
// million instructions). Every benchmark of a program executes the same instructions per
// iteration, so the ratios printed at the end (bare time / path time) are the paths' speeds
// relative to the bare loop; with --benchmark_repetitions the medians count, and
// --benchmark_enable_random_interleaving takes the repetitions of all of them in turns.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/app_manager.h"
#include "app/console_output.h"
#include "bench/bare_limit_loop.h"
#include "bench/bench_programs.h"
#include "bench/timing_report.h"
#include "cli/cli_options.h"
#include "cli/cli_prompts.h"
#include "cli/cli_session.h"
#include "cli/run_command.h"
#include "machine/comet_machine.h"
#include "machine/operation_codes.h"

namespace {

// clang-format off
// 2 x 50,000 x TEN instructions, the loop the speed limit is measured on.
const TSourceLines kLimitLoop = {
    "MAIN    START",
    "        LD      GR3,TEN",
    "OUTER   LD      GR2,N",
    "INNER   SUB     GR2,ONE",
    "        JNZ     INNER",
    "        SUB     GR3,ONE",
    "        JNZ     OUTER",
    "        EXIT",
    "ONE     DC      1",
    "TEN     DC      100",
    "N       DC      50000",
    "        END",
};
// clang-format on

const std::array<const TSourceLines*, 3> kPrograms = {&kCountingLoop, &kMixedProgram,
                                                      &kLimitLoop};

const TSourceLines& Program(const benchmark::State& state) {
  return *kPrograms.at(static_cast<std::size_t>(state.range(0)));
}

// --- The bare loop -------------------------------------------------------------------------

struct TBareMachine {
  std::array<std::uint16_t, 0x10000> mem{};
  std::uint16_t reg[16] = {};  // 0..4 GR; the programs use no other field
  std::uint16_t pc = 0;
  std::uint16_t fr = 0;
};

inline std::uint16_t BareFlags(std::uint16_t fr, std::uint16_t r) {
  return static_cast<std::uint16_t>((fr & 4) | ((r & 0x8000) ? 2 : 0) | (r == 0 ? 1 : 0));
}

// Runs from PC to EXIT; returns the instructions executed, EXIT included. PC, FR and the
// registers live in locals, as a hand-written interpreter would keep them.
std::uint64_t BareRun(TBareMachine& b) {
  std::uint16_t* const mem = b.mem.data();
  std::uint16_t reg[16];
  std::copy(std::begin(b.reg), std::end(b.reg), reg);
  std::uint16_t pc = b.pc;
  std::uint16_t fr = b.fr;
  std::uint64_t count = 0;
  for (;;) {
    ++count;
    const std::uint16_t w0 = mem[pc];
    const std::uint16_t adr = mem[static_cast<std::uint16_t>(pc + 1)];
    const unsigned gr = (w0 >> 4) & 0xF;
    const unsigned xr = w0 & 0xF;
    const std::uint16_t ea = xr == 0 ? adr : static_cast<std::uint16_t>(adr + reg[xr]);
    const std::uint16_t next = static_cast<std::uint16_t>(pc + 2);
    switch (w0 >> 8) {
      case ocLD:
        reg[gr] = mem[ea];
        pc = next;
        break;
      case ocST:
        mem[ea] = reg[gr];
        pc = next;
        break;
      case ocLEA:
        reg[gr] = ea;
        fr = BareFlags(fr, ea);
        pc = next;
        break;
      case ocADD:
        reg[gr] = static_cast<std::uint16_t>(reg[gr] + mem[ea]);
        fr = BareFlags(fr, reg[gr]);
        pc = next;
        break;
      case ocSUB:
        reg[gr] = static_cast<std::uint16_t>(reg[gr] - mem[ea]);
        fr = BareFlags(fr, reg[gr]);
        pc = next;
        break;
      case ocCPA: {
        const auto r = static_cast<std::int16_t>(reg[gr]);
        const auto v = static_cast<std::int16_t>(mem[ea]);
        fr = static_cast<std::uint16_t>((fr & 4) | (r < v ? 2 : r == v ? 1 : 0));
        pc = next;
        break;
      }
      case ocSLA: {
        const unsigned r = reg[gr];
        reg[gr] = static_cast<std::uint16_t>((r & 0x8000u) | (ea >= 15 ? 0 : (r << ea) & 0x7FFFu));
        fr = BareFlags(fr, reg[gr]);
        pc = next;
        break;
      }
      case ocSRA: {
        const auto r = static_cast<std::int16_t>(reg[gr]);
        reg[gr] = static_cast<std::uint16_t>(ea >= 16 ? (r < 0 ? -1 : 0) : r >> ea);
        fr = BareFlags(fr, reg[gr]);
        pc = next;
        break;
      }
      case ocSLL:
        reg[gr] = static_cast<std::uint16_t>(ea >= 16 ? 0u : unsigned{reg[gr]} << ea);
        fr = BareFlags(fr, reg[gr]);
        pc = next;
        break;
      case ocJMI: pc = (fr & 2) ? ea : next; break;
      case ocJNZ: pc = (fr & 1) ? next : ea; break;
      case ocPUSH:
        --reg[4];
        mem[reg[4]] = ea;
        pc = next;
        break;
      case ocPOP:
        reg[gr] = mem[reg[4]];
        ++reg[4];
        pc = next;
        break;
      case ocCALL:
        --reg[4];
        mem[reg[4]] = next;
        pc = ea;
        break;
      case ocRET:
        pc = mem[reg[4]];
        ++reg[4];
        break;
      case ocEXIT:
        std::copy(reg, reg + 16, b.reg);
        b.pc = pc;
        b.fr = kFlagEnd;
        return count;
      default: std::abort();  // the programs use nothing else
    }
  }
}

// --- The real paths ------------------------------------------------------------------------

// Does nothing: the cost measured is that of deciding when a pass is due and of the call.
class TIdlePump : public TEventPump {
 public:
  void ProcessEvents() override {}
};

// A kobune-cli session on the program, assembled and ready; the IDE's fast run uses it with a
// pump, as the main window does.
struct TSession {
  explicit TSession(const TSourceLines& program, TEventPump* pump = nullptr)
      : prompts(nullptr, false, nullptr, {}),
        session(Options(), program, prompts, output, nullptr, pump) {
    Manager().RunCommand(TRunState::rsReady);
  }
  static TCliOptions Options() {
    TCliOptions options;
    options.Command = TCliCommand::kRun;
    options.File = "bench.cas";
    return options;
  }
  TAppManager& Manager() { return session.Manager(); }

  TConsoleOutput output;
  TCliPrompts prompts;
  TCliSession session;
};

// The bare machine holds the words the assembler made, at the same entry point.
void LoadBare(TBareMachine& b, TSession& s) {
  for (unsigned address = 0; address < kMemoryWords; ++address)
    b.mem[address] = s.Manager().Machine().ReadWord(static_cast<TWord>(address));
  b.pc = s.Manager().EntryAddress();
}

// The instruction count of the program, and whether the machine's run agrees with the bare one.
std::uint64_t CheckedInstructionCount(const TSourceLines& program, benchmark::State& state) {
  TSession s(program);
  TBareMachine b;
  LoadBare(b, s);
  const std::uint64_t count = BareRun(b);
  s.Manager().RunCommand(TRunState::rsFastRun);
  const TRunResult& result = s.Manager().LastRunResult();
  if (result.Reason != TStopReason::Exit || result.Steps != count) {
    state.SkipWithError("the machine and the bare loop disagree");
    return 0;
  }
  return count;
}

void SetRate(benchmark::State& state, std::uint64_t count) {
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * count));
}

void BM_BareSwitch(benchmark::State& state) {
  const std::uint64_t count = CheckedInstructionCount(Program(state), state);
  if (count == 0) return;
  TSession s(Program(state));
  TBareMachine b;
  LoadBare(b, s);
  const std::uint16_t entry = b.pc;
  for (auto _ : state) {
    b.pc = entry;
    b.fr = 0;
    std::fill(std::begin(b.reg), std::end(b.reg), 0);
    benchmark::DoNotOptimize(BareRun(b));
    benchmark::ClobberMemory();
  }
  SetRate(state, count);
}
BENCHMARK(BM_BareSwitch)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_BareLimit(benchmark::State& state) {
  const std::uint64_t count = CheckedInstructionCount(Program(state), state);
  if (count == 0) return;
  TSession s(Program(state));
  TBareMachine b;
  LoadBare(b, s);
  if (RunBareLimitLoop(b.mem.data(), b.pc) != count) {
    state.SkipWithError("the reference loop and the bare switch disagree");
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(RunBareLimitLoop(b.mem.data(), b.pc));
    benchmark::ClobberMemory();
  }
  SetRate(state, count);
}
BENCHMARK(BM_BareLimit)->Arg(2)->Unit(benchmark::kMillisecond);

// The machine's own runs of cycles, with no loop around them.
class TMutedHost final : public TNullMachineHost {
 public:
  TMutedHost() { SetWantsNotifications(false, false); }
};

void BM_MachineRun(benchmark::State& state) {
  const std::uint64_t count = CheckedInstructionCount(Program(state), state);
  if (count == 0) return;
  TSession s(Program(state));
  TMutedHost host;
  TCometMachine m(host);
  for (unsigned address = 0; address < kMemoryWords; ++address)
    m.WriteWord(static_cast<TWord>(address),
                s.Manager().Machine().ReadWord(static_cast<TWord>(address)));
  for (auto _ : state) {
    m.ResetMachine(s.Manager().EntryAddress());
    std::uint64_t steps = 0;
    m.ExecuteInstructions(steps, count);
    benchmark::DoNotOptimize(steps);
  }
  SetRate(state, count);
}
BENCHMARK(BM_MachineRun)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The IDE's fast run, with the machine journal on or off.
void FastRun(benchmark::State& state, bool journal) {
  const std::uint64_t count = CheckedInstructionCount(Program(state), state);
  if (count == 0) return;
  TIdlePump pump;
  TSession s(Program(state), &pump);
  s.Manager().SetJournalEnabled(journal);
  for (auto _ : state) {
    s.Manager().RunCommand(TRunState::rsFastRun);  // to EXIT, then the reset to the entry
    if (s.Manager().LastRunResult().Steps != count) {
      state.SkipWithError("the run did not end with EXIT");
      break;
    }
  }
  SetRate(state, count);
}

void BM_FastRun(benchmark::State& state) {
  FastRun(state, false);
}
BENCHMARK(BM_FastRun)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The same with the machine journal recording every instruction, as in the IDE.
void BM_FastRunJournal(benchmark::State& state) {
  FastRun(state, true);
}
BENCHMARK(BM_FastRunJournal)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_CliRun(benchmark::State& state) {
  const std::uint64_t count = CheckedInstructionCount(Program(state), state);
  if (count == 0) return;
  TCliOptions options = TSession::Options();
  // Requests in standard mode are only raised (interrupts stay disabled): the loop must stop
  // at each of them all the same.
  options.Requests = {{0, 1000}, {1, 1'000'000}, {2, 1'000'001}, {3, 4'000'000}};
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> null(std::fopen("/dev/null", "w"), &std::fclose);
  for (auto _ : state) {
    if (RunCommand(options, Program(state), nullptr, false, null.get(), null.get()) !=
        TExitStatus::kOk) {
      state.SkipWithError("kobune-cli run did not end with EXIT");
      break;
    }
  }
  SetRate(state, count);
}
BENCHMARK(BM_CliRun)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RunBenchmarksWithRatios(argc, argv, [](const TTimingReporter& report) {
    // The reference loop is built without if-conversion (bench/CMakeLists.txt), so that it runs
    // as the same loop built alone does.
    report.PrintRatio("limit loop, kobune-cli run (target: at least 0.9) / the reference loop",
                      "BM_BareLimit/2", "BM_CliRun/2");
    report.PrintRatio("limit loop, machine runs of cycles / the reference loop", "BM_BareLimit/2",
                      "BM_MachineRun/2");
    for (const char* program : {"0", "1"}) {
      const std::string bare = std::string("BM_BareSwitch/") + program;
      const char* name = *program == '0' ? "counting loop" : "mixed program";
      for (const auto& [path, text] :
           {std::pair{"BM_MachineRun/", "machine runs of cycles"},
            std::pair{"BM_FastRun/", "fast run (target: at least 0.7)"},
            std::pair{"BM_CliRun/", "kobune-cli run (target: at least 0.9)"}}) {
        const std::string line = std::string(name) + ", " + text + " / bare switch";
        report.PrintRatio(line.c_str(), bare, std::string(path) + program);
      }
      const std::string line =
          std::string(name) + ", fast run with the journal / without (target: at least 0.5)";
      report.PrintRatio(line.c_str(), std::string("BM_FastRun/") + program,
                        std::string("BM_FastRunJournal/") + program);
    }
  });
}

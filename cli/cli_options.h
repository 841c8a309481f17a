#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/request_schedule.h"
#include "machine/machine_types.h"

enum class TCliCommand { kAsm, kRun };

// --dump A:B: the words from First to Last inclusive, wrapping past 0xFFFF.
struct TMemoryRange {
  TWord First = 0;
  TWord Last = 0;
  friend bool operator==(const TMemoryRange&, const TMemoryRange&) = default;
};

// --load ADDR:FILE: the raw big-endian words of FILE written from Address on before the run.
struct TMemoryLoadOption {
  TWord Address = 0;
  std::string File;
  friend bool operator==(const TMemoryLoadOption&, const TMemoryLoadOption&) = default;
};

inline constexpr const char* kStandardStream = "-";
inline constexpr std::uint64_t kDefaultMaxSteps = 1'000'000'000;

struct TCliOptions {
  TCliCommand Command = TCliCommand::kAsm;
  std::string File;  // kStandardStream reads standard input
  bool Extended = false;
  TWord Start = 0;  // 0 in standard mode and 0x1000 in extended mode unless --start is given
  bool Json = false;
  // Options of run only.
  std::string InputFile = kStandardStream;
  std::uint64_t MaxSteps = kDefaultMaxSteps;
  std::vector<TRequestAt> Requests;   // --request K@N, command-line order
  std::vector<TPortBits> PortInputs;  // one per INPUT, in order
  std::optional<TMemoryRange> Dump;
  std::string DumpFile;                   // --dump-file: the words of --dump at the stop
  bool DumpRaw = false;                   // --dump-format raw: raw words, not a hex dump
  std::vector<TMemoryLoadOption> Loads;   // --load, command-line order
  // --watch and --watch-read as written: ADDR or A:B, each address a number or a label of the
  // program, which only the assembled program can resolve.
  std::vector<std::string> Watches;       // --watch: writes stop the run
  std::vector<std::string> WatchReads;    // --watch-read: reads stop the run
  bool Trace = false;                     // --trace: one line per instruction on standard error
  friend bool operator==(const TCliOptions&, const TCliOptions&) = default;
};

// A command line that names no command, an unknown option, a missing or malformed value, or an
// option of run given to asm. The text says which, without the program name.
class ECommandLine : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// `args` are the arguments after the program name. Throws ECommandLine.
TCliOptions ParseCommandLine(const std::vector<std::string>& args);

// The complaint about a --watch or --watch-read range that runs backwards (its first address
// comes after its last), without the program name.
std::string ReversedWatchText(std::string_view option, std::string_view text, TWord first,
                              TWord last);

// The synopsis of both commands, for messages about a bad command line.
const char* UsageText();

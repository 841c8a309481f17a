#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/exercise_file.h"
#include "app/run_result.h"
#include "assembler/asm_types.h"
#include "assembler/listing_model.h"
#include "machine/comet_machine.h"

// What a case's run came to.
enum class TCaseVerdict { kPassed, kFailed, kStepLimit, kBadOpcode, kOutputFull, kAssemblyError };

// "passed", "failed", "step-limit", "bad-opcode", "output-full", "assembly-error".
std::string_view CaseVerdictName(TCaseVerdict verdict);

// The first place where a run differs from what its case expects. Texts are UTF-8 for a person;
// an empty optional is a line that is not there.
struct TCaseDifference {
  enum class TKind { kStop, kOutput, kRegister, kMemory };
  TKind Kind = TKind::kStop;
  int Index = 0;  // kOutput: the 0-based line; kRegister: its number; kMemory: the address
  std::optional<std::string> Expected;
  std::optional<std::string> Actual;  // kMemory: none when the program has no such label
  std::string Label;                  // kMemory: "BUF" or "BUF+1" when the case names a label
};

// One line for a person: "output line 2: expected \"25\", got \"24\"".
std::string DescribeDifference(const TCaseDifference& difference);

struct TCaseResult {
  TCaseVerdict Verdict = TCaseVerdict::kPassed;
  std::uint64_t Steps = 0;                    // instructions that completed
  std::string Message;                        // the undefined operation code's text (UTF-8)
  std::vector<std::string> Output;            // what the output window showed, cp932
  std::optional<TCaseDifference> Difference;  // set for every verdict but passed and assembly error
  TAsmError AsmError;                         // for kAssemblyError
};

// The console output one case's run may write: a program that writes in an endless loop ends
// with kOutputFull here, and a batch of many such runs keeps little in memory.
inline constexpr std::size_t kCaseOutputCapacity = 1024 * 1024;

// Assembles the source and runs one case on a machine of its own, with the application manager
// of the IDE and no windows: IN reads the case's input lines (an empty line once they are used
// up), INPUT its port inputs, and its interrupt requests are raised between two instructions as
// clicks on the interrupt panel would. Nothing else is touched, so cases may run on several
// threads at once. Once `cancel` (which another thread may set) is true, the run stops within a
// time slice, as a run does when the program shuts down.
TCaseResult RunExerciseCase(const TSourceLines& source, const TExerciseFile& file,
                            const TExerciseCase& exerciseCase,
                            const std::atomic<bool>* cancel = nullptr);

// The result of a case whose run has stopped as `run` tells: the machine as the run left it
// (before the end-of-run reset), the listing of its program for the labels of the memory
// expectations, `output` the lines the run wrote (cp932) and `outputRefused` whether the output
// could take no more. The verdict is never kAssemblyError.
TCaseResult JudgeCaseRun(const TExerciseCase& exerciseCase, const TListingModel& listing,
                         const TCometMachine& machine, const TRunResult& run,
                         std::vector<std::string> output, bool outputRefused);

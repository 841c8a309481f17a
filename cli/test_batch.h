#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/exercise_file.h"
#include "app/exercise_run.h"
#include "assembler/asm_types.h"

// Why a source's cases did not run, or ran with a fault of the source.
enum class TSourceProblem {
  kNone,
  kSource,    // the source cannot be read
  kTests,     // its test file is missing, cannot be read or is faulty
  kAssembly,  // the program does not assemble: every case fails without running
};

// A source of the batch and what became of its cases.
struct TSourceOutcome {
  std::string File;
  std::string TestsFile;
  TSourceProblem Problem = TSourceProblem::kNone;
  std::string ProblemText;  // for a person, with the file and the place: "a.cas:2:9: error 64: ..."
  std::optional<TAsmError> AsmError;           // with kAssembly
  std::shared_ptr<const TExerciseFile> Tests;  // null when the test file could not be used
  std::vector<TCaseResult>
      Results;                  // one per case of Tests, unless a problem kept them from running
  std::vector<double> Seconds;  // the wall time of each case's run, beside Results

  // Whether the case ran and passed.
  bool Passed(std::size_t index) const {
    return index < Results.size() && Results[index].Verdict == TCaseVerdict::kPassed;
  }
};

// Reads every source and its test file (the shared one when given), then runs every case of the
// batch on a pool of at most `jobs` threads (RunJobs). The outcomes come in the order of the
// sources, the results in the order of the cases, however the threads finish.
std::vector<TSourceOutcome> RunTestBatch(const std::vector<std::string>& sources,
                                         const std::shared_ptr<const TExerciseFile>& sharedTests,
                                         const std::string& sharedTestsFile, unsigned jobs);

// A test file read and parsed, or the problem for a person ("a.tests: no such file",
// "a.tests:3:5: error: ...").
struct TTestsRead {
  std::shared_ptr<const TExerciseFile> Tests;
  std::string Problem;
  bool Unreadable = false;  // the file cannot be read at all (as opposed to faulty)
};
TTestsRead ReadTestsFile(const std::string& file);

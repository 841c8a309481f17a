/*
 * Reads the sources and their test files one after another, then runs the cases on several threads
 * and gathers one outcome per source. A source that fails to read, or whose test file does, keeps
 * its problem text and adds no work, so the rest of the batch goes on. The threads share vectors
 * sized beforehand: each job finds its source and case by index and writes only its own result
 * slots. Assembly errors surface in the case results and are lifted to the source once all jobs
 * are done.
 */
#include "cli/test_batch.h"

#include <chrono>

#include "app/file_io.h"
#include "app/source_file.h"
#include "cli/asm_error_text.h"
#include "cli/job_pool.h"
#include "cli/source_bytes.h"

namespace {

// One case of one source: the unit the threads share out.
struct TJob {
  std::size_t Source = 0;
  std::size_t Case = 0;
};

}  // namespace

TTestsRead ReadTestsFile(const std::string& file) {
  const TFileBytes bytes = ReadExerciseFileBytes(file);
  if (bytes.Status != TFileReadStatus::Ok) {
    return {nullptr, file + ": " + FileReadProblemText(bytes.Status), true};
  }
  // A file over the limit counts as unreadable, not faulty, because it is never parsed. The shift
  // turns bytes into MiB: 4194304 would print as 4.
  if (ExceedsExerciseFileLimit(bytes)) {
    return {nullptr,
            file + ": larger than " + std::to_string(kMaxExerciseFileBytes >> 20) +
                " MiB, the most a test file may hold",
            true};
  }
  try {
    return {std::make_shared<const TExerciseFile>(ParseExerciseFile(bytes.Bytes)), "", false};
  } catch (const EExerciseFile& error) {
    return {nullptr,
            file + ":" + std::to_string(error.Line()) + ":" + std::to_string(error.Column()) +
                ": error: " + error.what(),
            false};
  }
}

std::vector<TSourceOutcome> RunTestBatch(const std::vector<std::string>& sources,
                                         const std::shared_ptr<const TExerciseFile>& sharedTests,
                                         const std::string& sharedTestsFile, unsigned jobs) {
  std::vector<TSourceOutcome> outcomes(sources.size());
  std::vector<TSourceLines> lines(sources.size());
  std::vector<TJob> work;
  for (std::size_t s = 0; s < sources.size(); ++s) {
    TSourceOutcome& outcome = outcomes[s];
    outcome.File = sources[s];
    if (sharedTests) {
      outcome.TestsFile = sharedTestsFile;
      outcome.Tests = sharedTests;
    } else {
      outcome.TestsFile = TestsFileFor(sources[s]).string();
      TTestsRead read = ReadTestsFile(outcome.TestsFile);
      outcome.Tests = std::move(read.Tests);
      if (!outcome.Tests) {
        outcome.Problem = TSourceProblem::kTests;
        outcome.ProblemText = std::move(read.Problem);
        continue;
      }
    }
    const TSourceRead source = ReadSourceBytes(sources[s]);
    if (!source.Ok) {
      outcome.Problem = TSourceProblem::kSource;
      outcome.ProblemText = sources[s] + ": " + source.Problem;
      continue;
    }
    lines[s] = SplitSourceText(source.Text);
    // Sized before any thread starts, so that jobs fill existing elements and no vector moves
    // under them. After a `continue` above, Results stays empty, which the reports take as "not
    // run".
    outcome.Results.resize(outcome.Tests->Cases.size());
    outcome.Seconds.resize(outcome.Results.size());
    for (std::size_t c = 0; c < outcome.Results.size(); ++c) work.push_back({s, c});
  }

  // The loop below reads what the jobs write, so RunJobs has to return only after the last job has
  // ended.
  RunJobs(work.size(), jobs, [&](std::size_t k) {
    const TJob& job = work[k];
    TSourceOutcome& outcome = outcomes[job.Source];
    const auto start = std::chrono::steady_clock::now();
    outcome.Results[job.Case] =
        RunExerciseCase(lines[job.Source], *outcome.Tests, outcome.Tests->Cases[job.Case]);
    outcome.Seconds[job.Case] =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  });

  // A program that does not assemble fails every case alike: the source reports it once.
  for (TSourceOutcome& outcome : outcomes) {
    // The first result speaks for all, since every case of a source is run from the same lines.
    // The empty check guards front() for sources without jobs.
    if (outcome.Results.empty() || outcome.Results.front().Verdict != TCaseVerdict::kAssemblyError)
      continue;
    outcome.Problem = TSourceProblem::kAssembly;
    outcome.AsmError = outcome.Results.front().AsmError;
    outcome.ProblemText = AsmErrorLine(outcome.File, *outcome.AsmError);
  }
  return outcomes;
}

#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "app/exercise_file.h"
#include "app/exercise_run.h"

class TAppManager;
class TSourceDocument;
class TWindowLinks;

// The cases of the open source, run for the IDE's command: the test file beside the source
// file, the source as the Assemble command would take it (the editor's text, else the file),
// each case on a machine of its own. The manager's machine, run state and windows are not
// touched.
struct TExerciseSuite {
  std::string TestsFile;
  TExerciseFile Tests;
  std::vector<TCaseResult> Results;  // one per case
};

struct TExerciseSuiteRun {
  std::optional<TExerciseSuite> Suite;
  std::string Problem;  // why nothing ran, for a message box (UTF-8); empty when Suite is set
};

TExerciseSuiteRun RunExerciseSuite(const TAppManager& manager);

// The same in two halves, so that the cases can run on another thread while the environment
// goes on: the suite without its results and the source as it is now (the editor's text may
// change meanwhile), or why nothing can run; then the cases of the suite on that source. The
// second half touches nothing but its arguments; once `cancel` is true it ends the case that
// runs within a time slice and runs no more, returning fewer results than there are cases.
struct TExerciseSuitePlan {
  std::optional<TExerciseSuite> Suite;
  TSourceLines Source;
  std::string Problem;  // as TExerciseSuiteRun's
};
TExerciseSuitePlan PlanExerciseSuite(const TSourceDocument& document, const TWindowLinks& links);
std::vector<TCaseResult> RunExerciseCases(const TSourceLines& source, const TExerciseFile& tests,
                                          const std::atomic<bool>* cancel = nullptr);

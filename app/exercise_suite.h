#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/exercise_file.h"
#include "app/exercise_run.h"

class TAppManager;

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

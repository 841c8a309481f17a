/*
 * Keeps one integer per exercise ID in the settings, where only 1 counts as passed: a fully passed
 * suite sets it and a reset puts it back to 0.
 */
#include "ui/exercise_progress.h"

#include <algorithm>

#include "app/exercise_suite.h"
#include "app/settings.h"
#include "ui/exercise_catalog.h"

bool ExercisePassed(const TSettings* settings, const QString& id) {
  return settings && IsExercise(id) &&
         settings->ReadInteger(kExerciseProgressSection, id.toStdString(), 0) == 1;
}

bool RecordExerciseProgress(TSettings* settings, const TExerciseSuite& suite) {
  // all_of is true for an empty list, so a suite without cases, or with 3 results for 5 cases,
  // must drop out here.
  if (!settings || suite.Tests.Cases.empty() || suite.Results.size() != suite.Tests.Cases.size())
    return false;
  const bool passed = std::all_of(suite.Results.begin(), suite.Results.end(),
                                  [](const TCaseResult& r) { return r.Verdict == TCaseVerdict::kPassed; });
  if (!passed) return false;
  const std::optional<QString> id =
      ExerciseOfTestsFile(ExerciseFolder(settings->File()), suite.TestsFile);
  if (!id || ExercisePassed(settings, *id)) return false;
  return settings->WriteInteger(kExerciseProgressSection, id->toStdString(), 1);
}

void ResetExerciseProgress(TSettings* settings) {
  if (!settings) return;
  // The changes gather in this one copy, which is saved once, and only if an entry changed.
  TIniFile ini = settings->Load();
  bool changed = false;
  for (const QString& id : ExerciseIds()) {
    // A missing entry reads as 0 and is not created.
    if (ini.ReadInteger(kExerciseProgressSection, id.toStdString(), 0) == 0) continue;
    ini.WriteInteger(kExerciseProgressSection, id.toStdString(), 0);
    changed = true;
  }
  if (changed) settings->Save(ini);
}

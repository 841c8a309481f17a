#pragma once

#include <QString>
#include <QStringList>
#include <filesystem>
#include <optional>

// The course's exercises, shipped as resources from the exercises folder of the sources: for
// each exercise ID its statement page (:/help/exercises/ID.html), its cases
// (:/exercises/ID.tests), the program a student starts from (:/exercises/ID.cas, which an
// exercise may lack) and its model solution (:/exercises/answers/ID.cas).
QStringList ExerciseIds();  // in course order
bool IsExercise(const QString& id);
QByteArray ExerciseTests(const QString& id);
QByteArray ExerciseStart(const QString& id);  // Shift-JIS; empty for none
QByteArray ExerciseAnswer(const QString& id);  // Shift-JIS
// Whether the exercise's cases run on the extended machine ("machine extended").
bool ExerciseNeedsExtendedMachine(const QString& id);

// The folder where a student's copies of the exercises live: "exercises" beside the settings
// file, so that a portable installation keeps them with its settings.
std::filesystem::path ExerciseFolder(const std::filesystem::path& settingsFile);

// The student's copy of an exercise in the folder: ID.cas with ID.tests beside it, so that
// テストケースを実行 finds the cases. The folder is made when it is missing; the test file is
// written afresh each time (the cases are the exercise's, not the student's), the source only
// when there is none yet, so that a student's work is never overwritten. The source, or why
// it could not be made (UTF-8, for a message box).
struct TExerciseCopy {
  std::filesystem::path Source;
  std::string Problem;  // empty when Source is ready
};
TExerciseCopy CopyExercise(const std::filesystem::path& folder, const QString& id);

// The exercise whose cases a test file holds: the file is ID.tests in the exercise folder and
// holds exactly the exercise's cases. Empty for any other test file.
std::optional<QString> ExerciseOfTestsFile(const std::filesystem::path& folder,
                                           const std::filesystem::path& testsFile);

#pragma once

#include <QString>

class TSettings;
struct TExerciseSuite;

// Which exercises a student has passed, kept in the settings file as [Exercises] ID=1.
inline constexpr const char* kExerciseProgressSection = "Exercises";

bool ExercisePassed(const TSettings* settings, const QString& id);
// Marks the exercise whose cases the suite ran as passed, when it is one of the course's
// (the cases of its copy in the exercise folder, unchanged) and every case passed. True when it
// was marked now.
bool RecordExerciseProgress(TSettings* settings, const TExerciseSuite& suite);
// Forgets every exercise passed.
void ResetExerciseProgress(TSettings* settings);

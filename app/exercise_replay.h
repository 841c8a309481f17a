#pragma once

#include "app/exercise_file.h"

class TAppManager;
class TPrompts;

// Runs one case in the windows, so that a student can watch what the program does with it: the
// manager takes the test file's machine and load address (as the options dialog would set them),
// assembles the source, and runs it with Run. During that run IN reads the case's input lines
// (an empty line once they are used up), INPUT its port inputs (the panel is not asked), its
// interrupt requests are raised at their steps, and the case's step limit pauses the run.
// Messages still reach `prompts`, which the manager uses again afterwards. A run that is paused
// and continued later reads from the dialogs again. Does nothing but beep while a run is in
// progress.
void ReplayExerciseCase(TAppManager& manager, TPrompts& prompts, const TExerciseFile& file,
                        const TExerciseCase& exerciseCase);

#pragma once

#include "app/app_manager.h"

// The application manager of kobune-cli with a small program assembled and loaded (extended
// mode, load address #2000): labels of code and data lines, of sections (whose address is the
// section's first word) and an empty section, which has none. The same manager serves every input
// of a run; a target leaves it as it found it.
TAppManager& ListedProgram();

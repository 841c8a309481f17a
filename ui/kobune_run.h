#pragma once

#include "ui/start_options.h"

// The program once its QApplication exists: takes the single-instance lock, then runs setup
// mode or the environment (title window, main window, the file to open, the show command, the
// event loop). When the loop has ended every other window goes before the main window, the
// manager writes the settings back and the lock is released. Returns the exit code.
int RunKobune(const TStartOptions& options);

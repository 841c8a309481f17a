#pragma once

#include <functional>

#include "ui/start_options.h"

class TPrompts;
class TUiContext;

// Setup mode as the program links it in: shows the setup dialog, whose Help opens in the
// context's help viewer and whose messages go to the prompts, and returns the exit code.
using TSetupMode = std::function<int(const TUiContext& context, TPrompts& prompts)>;

// The program once its QApplication exists. The help-only mode shows the help viewer alone and
// ends when it closes. Otherwise: takes the single-instance lock (a second instance hands the
// file it names to the running one and ends), then runs setup mode or the environment (title
// window, main window, the file to open, the show command, the event loop, files handed over).
// When the loop has ended every other window goes before the main window, the manager writes
// the settings back and the lock is released. Without a setup mode, "/SETUP" reports that this
// build has none. Returns the exit code.
int RunKobune(const TStartOptions& options, const TSetupMode& setupMode = {});

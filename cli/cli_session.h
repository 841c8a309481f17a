#pragma once

#include "app/app_manager.h"
#include "app/source_editor.h"
#include "cli/cli_options.h"
#include "cli/cli_windows.h"

// The application manager as kobune-cli uses it: no windows but the console output (and the
// listing collector of asm), the lines of FILE in place of the editor's text, the mode and the
// load address from the command line, and no settings file: the results depend on the command
// line alone, and the IDE's settings are neither read nor overwritten. A run has no event passes
// unless a pump is given (it must outlive the session).
class TCliSession {
 public:
  TCliSession(const TCliOptions& options, TSourceLines lines, TPrompts& prompts,
              TConsoleOutput& output, TListingViewer* listing, TEventPump* pump = nullptr);

  TAppManager& Manager() { return manager_; }

 private:
  TSourceEditor editor_;
  TCliWindows windows_;
  TAppManager manager_;  // last, so that it goes first and never sees its views destroyed
};

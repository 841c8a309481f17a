#pragma once

#include "ui/test_results.h"

class TCometMachine;
class TOptions;
class TProgramCommands;
class TRunEngine;
class TSettings;
class TSourceDocument;
class TWindowLinks;

// What the main window works on, each a face of the application manager: the run engine (the
// run commands, step back, the journal, the run speed), the options, the source, the window
// links, the settings file (null without one), the commands the manager carries out itself
// (Assemble, the registers, the elapsed time), the test-case command of the results window and
// the machine, whose memory the memory file commands save and load.
struct TMainWindowFaces {
  TRunEngine& Engine;
  TOptions& Options;
  const TSourceDocument& Source;
  TWindowLinks& Links;
  TSettings* Settings;
  TProgramCommands& Program;
  TCaseCommands& Cases;
  TCometMachine& Machine;

  // The faces the test results window and its command work on.
  TTestCaseFaces TestCases() const { return {Source, Links, Settings, Cases}; }
};

#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "app/app_manager.h"
#include "app/run_result.h"
#include "tests/app/recording_views.h"

void PrintTo(TStopReason reason, std::ostream* out);
void PrintTo(TRunState state, std::ostream* out);

// Standard mode, start address 0. Rows (= line numbers) and addresses:
//   1 PROG START   2 LD GR1,ONE (0)   3 ADD GR1,ONE (2)   4 ADD GR1,ONE (4)
//   5 ADD GR1,ONE (6)   6 EXIT (8)   7 ; a comment   8 ONE DC 1 (10)   9 END
// GR1 counts 1, 2, 3, 4 and the program ends after five instructions.
extern const TSourceLines kCountProgram;
// Writes the line NEW (or OLD in kOldProgram) to the console and ends.
extern const TSourceLines kNewProgram;
extern const TSourceLines kOldProgram;
// Jumps to the word 0000 at address 4: an undefined operation code.
extern const TSourceLines kBadCodeProgram;
// Loops for ever: LD GR1,ONE at 0, ADD GR1,ONE at 2, JMP at 4.
extern const TSourceLines kEndlessProgram;

// A manager without a settings file, with scripted prompts, a recording window factory and a
// pump that is called after every instruction. The editor, the code viewer and the main window
// are there to be linked by the tests that want them.
class ManagerTest : public testing::Test {
 public:
  // A derived fixture changes the front end the manager is made with (its own clock, pump or
  // event slice); the addresses of its members may go in, as the manager uses none before a
  // command.
  using TFrontEndChange = std::function<void(TFrontEnd&)>;

 protected:
  explicit ManagerTest(const TFrontEndChange& change = {});

  // Opens the editor with the lines and assembles them from the menu; expects success.
  void LoadProgram(const TSourceLines& lines);
  // Links the code viewer, the main window and the editor.
  void OpenWindows();
  // How many times the end-of-run message has been shown.
  int EndMessages() const;
  TWord GR(int n) const { return manager.Machine().GetRegister(n); }
  TWord PC() const { return manager.Machine().GetPC(); }

  // The manager's clock reads this once a test sets it (it then stands still until the test
  // moves it), the steady clock before.
  std::optional<std::chrono::steady_clock::time_point> clockTime;
  TAppManager manager;
  TScriptedPrompts prompts;
  TRecordingFactory factory{manager};
  TScriptedPump pump;
  TRecordingEditor editor{manager};
  TRecordingCodeViewer viewer;
  TRecordingMainWindow mainWindow;
};

/*
 * Supplies the sample programs, failure printers and common fixture that the manager tests share.
 * The constructor gives the manager a front end of scripted and recording parts, after a derived
 * fixture has had its chance to change it. Tests then link the windows they need and call
 * LoadProgram, which assembles through the manager's own command and leaves an empty prompt log on
 * success.
 */
#include "tests/app/manager_fixture.h"

#include "app/app_texts.h"

void PrintTo(TStopReason reason, std::ostream* out) {
  *out << StopReasonName(reason);
}
void PrintTo(TRunState state, std::ostream* out) {
  *out << RunStateText(state);
}

const TSourceLines kCountProgram = {
    "PROG   START",         "       LD    GR1,ONE", "       ADD   GR1,ONE",
    "       ADD   GR1,ONE", "       ADD   GR1,ONE", "       EXIT",
    "; a comment",          "ONE    DC    1",       "       END",
};

const TSourceLines kNewProgram = {
    "PROG   START",       "       OUT   TEXT,LEN", "       EXIT",
    "TEXT   DC    'NEW'", "LEN    DC    3",        "       END",
};

const TSourceLines kOldProgram = {
    "PROG   START",       "       OUT   TEXT,LEN", "       EXIT",
    "TEXT   DC    'OLD'", "LEN    DC    3",        "       END",
};

const TSourceLines kBadCodeProgram = {
    "PROG   START", "       LD    GR1,BAD", "       JMP   BAD", "BAD    DC    0", "       END",
};

const TSourceLines kEndlessProgram = {
    "PROG   START",      "       LD    GR1,ONE", "LOOP   ADD   GR1,ONE",
    "       JMP   LOOP", "ONE    DC    1",       "       END",
};

namespace {

TFrontEnd Changed(TFrontEnd frontEnd, const ManagerTest::TFrontEndChange& change) {
  // Calling an empty std::function throws, and the default change is empty.
  if (change) change(frontEnd);
  return frontEnd;
}

}  // namespace

// The manager is declared ahead of prompts, factory and pump, so it gets their addresses before
// they are built and must not use them while it is constructed. The clock lambda reads clockTime
// at each call, so a test can set it later.
ManagerTest::ManagerTest(const TFrontEndChange& change)
    : manager(
          std::nullopt,
          Changed({.prompts = &prompts,
                   .windowFactory = &factory,
                   .eventPump = &pump,
                   .clock = [this] { return clockTime.value_or(std::chrono::steady_clock::now()); },
                   .eventSlice = std::chrono::nanoseconds(0),
                   .changesScheduler = {}},
                  change)) {
  // A run that should have stopped fails its test instead of running for ever.
  manager.SetStepLimit(100'000);
}

void ManagerTest::LoadProgram(const TSourceLines& lines) {
  // An editor linked earlier, by OpenWindows for example, stays linked.
  if (!manager.Links().CodeEditor()) manager.Links().SetCodeEditor(&editor);
  editor.Text = lines;
  manager.RunCommand(TRunState::rsReady);
  // A failed ASSERT returns from this function only, so the calling test goes on.
  ASSERT_EQ(manager.LastAsmError().Code, 0) << prompts.Log.back();
  ASSERT_EQ(manager.GetRunState(), TRunState::rsReady);
  prompts.Log.clear();
}

void ManagerTest::OpenWindows() {
  manager.Links().SetCodeViewer(&viewer);
  manager.Links().SetMainWindow(&mainWindow);
  manager.Links().SetCodeEditor(&editor);
}

int ManagerTest::EndMessages() const {
  return prompts.Count("information: " + std::string(kRunEndedText));
}

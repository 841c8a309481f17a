// The paced Run: one instruction per period, the code viewer's mark on every step, and the
// commands of the wait acting before the next instruction. The clock is the test's own.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <vector>

#include "tests/app/manager_fixture.h"

namespace {

using namespace std::chrono_literals;
using enum TRunState;
using TTime = std::chrono::steady_clock::time_point;

// Waits by moving the test's clock to the deadline; runs an action at the wait of that number
// (1 is the wait after the first instruction).
class TWaitingPump : public TEventPump {
 public:
  explicit TWaitingPump(TTime& now) : now_(now) {}

  std::vector<std::chrono::milliseconds> Deadlines;  // after the start
  std::map<int, std::function<void()>> Actions;

  void ProcessEvents() override { ++Passes; }
  void ProcessEventsUntil(TTime deadline) override {
    Deadlines.push_back(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - TTime()));
    if (deadline > now_) now_ = deadline;
    if (const auto action = Actions.find(static_cast<int>(Deadlines.size()));
        action != Actions.end()) {
      action->second();
    }
  }
  int Passes = 0;

 private:
  TTime& now_;
};

class RunPaceTest : public ManagerTest {
 protected:
  RunPaceTest()
      : ManagerTest([this](TFrontEnd& frontEnd) {
          frontEnd.eventPump = &waiting_;
          frontEnd.clock = [this] { return now_; };
        }) {
    OpenWindows();
  }

  TTime now_;
  TWaitingPump waiting_{now_};
};

TEST_F(RunPaceTest, RunWaitsOnePeriodPerInstructionAndMarksEveryStep) {
  LoadProgram(kCountProgram);
  manager.SetRunPace(10);
  viewer.BroughtIntoView.clear();
  manager.RunCommand(rsRun);
  EXPECT_EQ(manager.LastRunResult().Reason, TStopReason::Exit);
  // Four waits: none after EXIT, which ends the run at once.
  EXPECT_EQ(waiting_.Deadlines,
            (std::vector<std::chrono::milliseconds>{100ms, 200ms, 300ms, 400ms}));
  // Rows 3 to 6 are the instructions after LD; the run's end then shows the reset.
  ASSERT_GE(viewer.BroughtIntoView.size(), 4u);
  EXPECT_EQ(std::vector<int>(viewer.BroughtIntoView.begin(), viewer.BroughtIntoView.begin() + 4),
            (std::vector<int>{3, 4, 5, 6}));
}

TEST_F(RunPaceTest, ACommandDuringTheWaitActsBeforeTheNextInstruction) {
  LoadProgram(kEndlessProgram);
  manager.SetRunPace(1000);
  waiting_.Actions[2] = [this] { manager.RunCommand(rsPaused); };
  manager.RunCommand(rsRun);
  EXPECT_EQ(manager.LastRunResult().Reason, TStopReason::Pause);
  EXPECT_EQ(manager.LastRunResult().Steps, 2u);
  EXPECT_EQ(waiting_.Deadlines.size(), 2u);

  // Trace from the paused program executes one instruction and does not wait.
  manager.RunCommand(rsTrace);
  EXPECT_EQ(manager.LastRunResult().Steps, 1u);
  EXPECT_EQ(waiting_.Deadlines.size(), 2u);
}

TEST_F(RunPaceTest, ThePaceMayChangeDuringTheRun) {
  LoadProgram(kEndlessProgram);
  manager.SetStepLimit(1000);
  manager.SetRunPace(4);
  waiting_.Actions[2] = [this] { manager.SetRunPace(2); };
  waiting_.Actions[3] = [this] { manager.SetRunPace(0); };
  manager.RunCommand(rsRun);
  EXPECT_EQ(manager.LastRunResult().Reason, TStopReason::StepLimit);
  // 250 ms, 500 ms at four a second, then 1000 ms at two; then full speed.
  EXPECT_EQ(waiting_.Deadlines, (std::vector<std::chrono::milliseconds>{250ms, 500ms, 1000ms}));
}

TEST_F(RunPaceTest, FastRunAndRunToCursorKeepTheirSpeed) {
  LoadProgram(kEndlessProgram);
  manager.SetStepLimit(1000);
  manager.SetRunPace(1);
  manager.RunCommand(rsFastRun);
  EXPECT_EQ(manager.LastRunResult().Steps, 1000u);
  viewer.Cursor = 4;
  manager.RunCommand(rsToCursor);
  EXPECT_EQ(manager.LastRunResult().Reason, TStopReason::Cursor);
  EXPECT_TRUE(waiting_.Deadlines.empty());
}

TEST(RunPacerTest, ARunThatFellBehindStartsItsTimetableAgain) {
  TTime now;
  TRunPacer pacer([&now] { return now; });
  EXPECT_EQ(pacer.Next(10) - TTime(), 100ms);
  now += 100ms;
  EXPECT_EQ(pacer.Next(10) - TTime(), 200ms);
  now += 150ms;  // late, but by less than the largest lag: the timetable holds
  EXPECT_EQ(pacer.Next(10) - TTime(), 300ms);
  now += 5s;  // a dialog stood open
  EXPECT_EQ(pacer.Next(10) - now, 100ms);
}

}  // namespace

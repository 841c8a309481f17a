// The execution loop runs instructions in one go where no check can stop the run: these cases
// give the checks a reason to stop it between two instructions of such a stretch, with a real
// time slice, and expect exactly the stop that checking after every instruction gives.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "app/app_texts.h"
#include "tests/app/manager_fixture.h"

namespace {

using enum TRunState;
using namespace std::chrono_literals;
using TTime = std::chrono::steady_clock::time_point;

constexpr auto kSlice = 50us;
constexpr auto kTick = 1us;  // every reading of the clock advances it by this much

class RunBatchTest : public ManagerTest {
 protected:
  RunBatchTest()
      : ManagerTest([this](TFrontEnd& frontEnd) {
          frontEnd.eventSlice = kSlice;
          frontEnd.clock = [this] { return TTime(now_ += kTick); };
        }) {
    OpenWindows();
    manager.SetStepLimit(10'000'000);
  }

  // The steps after which the pump runs, as TEventSlice asked after every instruction decides
  // them with the same clock.
  static std::vector<std::uint64_t> PumpSteps(int passes) {
    std::chrono::nanoseconds now{0};
    TEventSlice slice(kSlice, [&] { return TTime(now += kTick); });
    std::vector<std::uint64_t> steps;
    for (std::uint64_t step = 1; steps.size() < static_cast<std::size_t>(passes); ++step) {
      if (slice.Due()) {
        steps.push_back(step);
        slice.Pumped();
      }
    }
    return steps;
  }

  TStopReason LastReason() const { return manager.LastRunResult().Reason; }
  std::uint64_t LastSteps() const { return manager.LastRunResult().Steps; }

 private:
  std::chrono::nanoseconds now_{0};
};

TEST_F(RunBatchTest, TraceExecutesOneInstructionWithOrWithoutAPump) {
  LoadProgram(kEndlessProgram);
  manager.RunCommand(rsTrace);
  EXPECT_EQ(LastSteps(), 1u);
  manager.ChangeFrontEndForTest([](TFrontEnd& frontEnd) { frontEnd.eventPump = nullptr; });
  manager.RunCommand(rsTrace);
  EXPECT_EQ(LastSteps(), 1u);
  EXPECT_EQ(manager.GetRunState(), rsPaused);
  EXPECT_EQ(PC(), 4);
}

class RunBatchModeTest : public RunBatchTest, public testing::WithParamInterface<TRunState> {};

// The passes come after the same instructions, and a pause given in one stops the run there.
TEST_P(RunBatchModeTest, APumpPassComesAfterTheSameInstructionAsWhenAskedAfterEach) {
  LoadProgram(kEndlessProgram);
  const std::vector<std::uint64_t> expected = PumpSteps(4);
  ASSERT_GT(expected.back(), 1000u);  // long stretches without a pass
  pump.At(4, [&] { manager.RunCommand(rsPaused); });
  manager.RunCommand(GetParam());
  EXPECT_EQ(LastReason(), TStopReason::Pause);
  EXPECT_EQ(LastSteps(), expected.back());
  EXPECT_EQ(pump.Passes, 4);
}

// A breakpoint set during a pass stops the run at the first instruction that reaches its line.
TEST_P(RunBatchModeTest, ABreakpointSetDuringARunStopsItWhenPCReachesItsLine) {
  LoadProgram(kEndlessProgram);
  const std::uint64_t pass = PumpSteps(1).back();
  pump.At(1, [&] { manager.SetBreakpoint(4, true); });  // JMP LOOP, at address 4
  manager.RunCommand(GetParam());
  EXPECT_EQ(LastReason(), TStopReason::Breakpoint);
  EXPECT_EQ(PC(), 4);
  // Instructions 2, 4, 6, ... leave PC at 4 (LD, ADD, JMP, ADD, JMP, ...); the checks after the
  // pass already see the new flag.
  EXPECT_EQ(LastSteps(), pass % 2 == 0 ? pass : pass + 1);
}

// The console's refusal ends the run right after the OUT, between two pump passes.
TEST_P(RunBatchModeTest, OutputThatFindsNoRoomStopsTheRunRightAfterTheOut) {
  TRecordingOutput output;
  output.Room = 0;
  manager.Links().SetOutputWindow(&output);
  LoadProgram(kNewProgram);
  manager.RunCommand(GetParam());
  EXPECT_EQ(LastReason(), TStopReason::Stop);
  EXPECT_EQ(LastSteps(), 1u);
  EXPECT_EQ(pump.Passes, 0);
}

// A step limit between two passes stops the run at exactly that many instructions.
TEST_P(RunBatchModeTest, AStepLimitBetweenTwoPassesStopsTheRunThere) {
  LoadProgram(kEndlessProgram);
  const std::uint64_t limit = PumpSteps(2).back() - 7;
  manager.SetStepLimit(limit);
  manager.RunCommand(GetParam());
  EXPECT_EQ(LastReason(), TStopReason::StepLimit);
  EXPECT_EQ(LastSteps(), limit);
  EXPECT_EQ(pump.Passes, 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, RunBatchModeTest, testing::Values(rsFastRun, rsRun));

// An observer that names the steps it wants is called at those steps only, and acts there.
class TSparseObserver : public TRunObserver {
 public:
  std::vector<std::uint64_t> Wanted;  // ascending
  std::vector<std::uint64_t> Between;
  std::function<void(std::uint64_t)> Action;

  void BetweenInstructions(std::uint64_t steps) override {
    Between.push_back(steps);
    if (Action) Action(steps);
  }
  std::uint64_t NextStepToWatch(std::uint64_t steps) override {
    for (std::uint64_t step : Wanted) {
      if (step > steps) return step;
    }
    return std::numeric_limits<std::uint64_t>::max();
  }
  void RunStopped(const TRunResult&) override {}
};

TEST_F(RunBatchTest, AnObserverIsAskedOnlyAtTheStepsItNames) {
  LoadProgram(kEndlessProgram);
  manager.ChangeFrontEndForTest([](TFrontEnd& frontEnd) { frontEnd.eventPump = nullptr; });
  TSparseObserver observer;
  observer.Wanted = {3, 1000, 5001};
  observer.Action = [&](std::uint64_t steps) {
    if (steps == 5001) manager.RunCommand(rsPaused);
  };
  manager.SetRunObserver(&observer);
  manager.RunCommand(rsFastRun);
  manager.SetRunObserver(nullptr);
  EXPECT_EQ(observer.Between, (std::vector<std::uint64_t>{0, 3, 1000, 5001}));
  EXPECT_EQ(LastReason(), TStopReason::Pause);
  EXPECT_EQ(LastSteps(), 5001u);
  EXPECT_EQ(GR(1), 2501);  // LD, then ADD and JMP 2,500 times
}

}  // namespace

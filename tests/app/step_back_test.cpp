// The step-back commands of run control, and a run stopped by a data watchpoint.

#include <gtest/gtest.h>

#include <algorithm>

#include "app/app_texts.h"
#include "tests/app/manager_fixture.h"

namespace {

using enum TRunState;

class StepBackTest : public ManagerTest {
 protected:
  StepBackTest() { OpenWindows(); }
  int Beeps() const {
    return static_cast<int>(std::count(prompts.Log.begin(), prompts.Log.end(), "beep"));
  }
  TStopReason LastReason() const { return manager.LastRunResult().Reason; }
  std::uint64_t LastSteps() const { return manager.LastRunResult().Steps; }
  TRecordingOutput* Output() const {
    return factory.OutputWindows.empty() ? nullptr : factory.OutputWindows.back().get();
  }
};

TEST_F(StepBackTest, EachStepBackUndoesOneInstructionAndTheViewerFollows) {
  LoadProgram(kCountProgram);
  for (int i = 0; i < 3; ++i) manager.RunCommand(rsTrace);
  ASSERT_EQ(GR(1), 3);
  ASSERT_EQ(PC(), 6);

  EXPECT_TRUE(manager.StepBackCommand());
  EXPECT_EQ(GR(1), 2);
  EXPECT_EQ(PC(), 4);
  EXPECT_EQ(viewer.Cursor, 4);
  EXPECT_EQ(manager.GetRunState(), rsPaused);
  EXPECT_TRUE(manager.StepBackCommand());
  EXPECT_TRUE(manager.StepBackCommand());
  EXPECT_EQ(GR(1), 0);
  EXPECT_EQ(PC(), 0);
  EXPECT_EQ(viewer.Cursor, 2);
  EXPECT_EQ(Beeps(), 0);
  // The start of the history: nothing left to undo.
  EXPECT_FALSE(manager.StepBackCommand());
  EXPECT_EQ(Beeps(), 1);

  // Going on runs the program again from there.
  manager.RunCommand(rsRun);
  EXPECT_EQ(LastReason(), TStopReason::Exit);
  EXPECT_EQ(LastSteps(), 5u);
}

TEST_F(StepBackTest, AStepBackOverOutTakesItsLineBack) {
  LoadProgram(kNewProgram);
  manager.RunCommand(rsTrace);
  TRecordingOutput* output = Output();
  ASSERT_NE(output, nullptr);
  ASSERT_EQ(output->Lines, std::vector<std::string>{"NEW"});
  ASSERT_TRUE(manager.StepBackCommand());
  EXPECT_EQ(output->Lines, std::vector<std::string>{});
  manager.RunCommand(rsTrace);
  EXPECT_EQ(output->Lines, std::vector<std::string>{"NEW"});
}

TEST_F(StepBackTest, BackToTheBreakpointStopsAtItsLine) {
  LoadProgram(kCountProgram);
  manager.SetBreakpoint(3, true);  // ADD at 2
  for (int i = 0; i < 4; ++i) manager.RunCommand(rsTrace);
  ASSERT_EQ(PC(), 8);
  EXPECT_TRUE(manager.BackToBreakpointCommand());
  EXPECT_EQ(PC(), 2);
  EXPECT_EQ(GR(1), 1);
  EXPECT_EQ(viewer.Cursor, 3);
  // From the breakpoint's own line it goes on to the start.
  EXPECT_TRUE(manager.BackToBreakpointCommand());
  EXPECT_EQ(PC(), 0);
}

TEST_F(StepBackTest, WithTheJournalOffThereIsNothingToUndo) {
  manager.SetJournalEnabled(false);
  LoadProgram(kCountProgram);
  manager.RunCommand(rsTrace);
  EXPECT_FALSE(manager.StepBackCommand());
  EXPECT_EQ(Beeps(), 1);
  EXPECT_EQ(PC(), 2);
}

// An ended program's history stays: the first step back undoes the end's reset, the next ones
// the last instructions. The next run, or an assembly, starts a new history.
TEST_F(StepBackTest, AnEndedProgramsHistoryStaysUntilTheNextRun) {
  LoadProgram(kCountProgram);
  manager.RunCommand(rsRun);
  ASSERT_EQ(LastReason(), TStopReason::Exit);
  ASSERT_EQ(manager.GetRunState(), rsReady);
  ASSERT_EQ(PC(), 0);
  EXPECT_EQ(manager.StepBackRefusal(), "");
  EXPECT_TRUE(manager.StepBackCommand());  // the reset
  EXPECT_EQ(manager.GetRunState(), rsPaused);
  EXPECT_EQ(PC(), 8);
  EXPECT_EQ(GR(1), 4);
  EXPECT_EQ(viewer.Cursor, 6);  // EXIT
  EXPECT_TRUE(manager.StepBackCommand());  // EXIT
  EXPECT_TRUE(manager.StepBackCommand());  // the last ADD
  EXPECT_EQ(GR(1), 3);
  EXPECT_EQ(viewer.Cursor, 5);
  // Going on from there ends the program again, and so does Stop; each time the history stays.
  manager.RunCommand(rsRun);
  EXPECT_EQ(LastSteps(), 2u);
  EXPECT_EQ(manager.Journal().Entries(), 6u);  // five instructions and the reset
  manager.RunCommand(rsTrace);
  manager.RunCommand(rsEnded);
  EXPECT_EQ(manager.GetRunState(), rsReady);
  EXPECT_EQ(manager.Journal().Entries(), 2u);  // a new run: LD, and the reset of the stop
  EXPECT_TRUE(manager.StepBackCommand());
  EXPECT_EQ(PC(), 2);
  EXPECT_EQ(GR(1), 1);
  manager.RunCommand(rsReady);
  EXPECT_TRUE(manager.Journal().Empty());
  // Another text in the editor forgets the history of the program in memory.
  manager.RunCommand(rsRun);
  ASSERT_FALSE(manager.Journal().Empty());
  manager.RunCommand(rsInitial);
  EXPECT_TRUE(manager.Journal().Empty());
}

// A step back that cannot be taken beeps and says why in the status text.
TEST_F(StepBackTest, AStepBackThatCannotBeTakenSaysWhy) {
  LoadProgram(kCountProgram);
  const auto refused = [this](std::string_view why) {
    prompts.Log.clear();
    EXPECT_FALSE(manager.StepBackCommand());
    EXPECT_FALSE(manager.BackToBreakpointCommand());
    EXPECT_EQ(Beeps(), 2);
    EXPECT_EQ(manager.StepBackRefusal(), why);
    EXPECT_NE(manager.Links().GetStatusText().find(why), std::string::npos)
        << manager.Links().GetStatusText();
  };
  refused(kStepBackStartText);
  manager.RunCommand(rsTrace);
  EXPECT_TRUE(manager.StepBackCommand());
  refused(kStepBackStartText);
  manager.SetJournalEnabled(false);
  manager.RunCommand(rsTrace);
  refused(kStepBackOffText);
  EXPECT_EQ(PC(), 2);
}

TEST_F(StepBackTest, AWatchedReadStopsTheRunAtTheInstructionThatDidIt) {
  LoadProgram(kCountProgram);
  manager.Watchpoints().WatchReads(10, 10);  // ONE
  manager.WatchpointsChanged();
  manager.RunCommand(rsRun);
  EXPECT_EQ(LastReason(), TStopReason::Watch);
  EXPECT_EQ(LastSteps(), 1u);
  EXPECT_EQ(PC(), 2);
  EXPECT_EQ(manager.GetRunState(), rsPaused);
  EXPECT_EQ(viewer.Cursor, 2);  // LD GR1,ONE
  EXPECT_EQ(manager.Links().GetStatusText().find("#000A番地の読み出しで停止しました (#0001)") !=
                std::string::npos,
            true)
      << manager.Links().GetStatusText();
  manager.RunCommand(rsRun);
  EXPECT_EQ(LastReason(), TStopReason::Watch);
  EXPECT_EQ(PC(), 4);
}

// The Run menu's watchpoint dialog: a refused item comes back with its reason, labels and
// ranges are read, "R " watches reads, the empty text clears every watchpoint.
TEST_F(StepBackTest, TheWatchpointDialogSetsWritesReadsAndRanges) {
  LoadProgram(kEndlessProgram);  // LD GR1,ONE; LOOP ADD GR1,ONE; JMP LOOP; ONE DC 1
  prompts.TextAnswers = {"TWO", "R ONE"};
  manager.WatchpointCommand();
  EXPECT_EQ(prompts.Count("text ウォッチポイント []"), 1);
  EXPECT_EQ(prompts.Count("text ウォッチポイント [TWO]"), 1);
  EXPECT_EQ(prompts.Count("message [ウォッチポイント] error: \"TWO\"" + std::string(kWatchItemError)),
            1);
  EXPECT_EQ(manager.WatchpointsText(), "R ONE");
  manager.RunCommand(rsRun);
  EXPECT_EQ(LastReason(), TStopReason::Watch);  // LD reads ONE
  EXPECT_EQ(PC(), 2);

  for (const char* text : {"#0000:#0001", "0", "0:1, R 9"}) {
    EXPECT_EQ(manager.SetWatchpoints(text), "") << text;
    EXPECT_TRUE(manager.Watchpoints().Writes.test(0)) << text;
  }
  EXPECT_TRUE(manager.Watchpoints().Reads.test(9));
  EXPECT_EQ(manager.SetWatchpoints("#00G0"), "\"#00G0\"" + std::string(kWatchItemError));
  EXPECT_EQ(manager.SetWatchpoints("65536"), "\"65536\"" + std::string(kWatchItemError));
  EXPECT_EQ(manager.WatchpointsText(), "0:1, R 9");  // a refused text changes nothing
  EXPECT_EQ(manager.SetWatchpoints("  "), "");
  EXPECT_TRUE(manager.Watchpoints().Empty());
  manager.SetStepLimit(100);
  manager.RunCommand(rsRun);
  EXPECT_NE(LastReason(), TStopReason::Watch);
}

TEST_F(StepBackTest, AConditionalBreakpointStopsOnlyWhileItsConditionHolds) {
  LoadProgram(kEndlessProgram);
  manager.SetStepLimit(1000);
  viewer.Cursor = 3;  // LOOP ADD GR1,ONE
  prompts.TextAnswers = {"GR1 = #05", "gr1 = 5"};
  manager.BreakpointConditionCommand();
  // The first answer is refused with its reason, and the dialog comes again with it.
  EXPECT_EQ(prompts.Count("text 条件付きブレークポイント []"), 1);
  EXPECT_EQ(prompts.Count("text 条件付きブレークポイント [GR1 = #05]"), 1);
  EXPECT_EQ(prompts.Count("message [条件付きブレークポイント] error: 7文字目: 16進定数は\"#\"と4桁の16進数"
                          "で書きます"),
            1);
  EXPECT_TRUE(manager.IsBreakpoint(3));
  EXPECT_EQ(manager.BreakpointConditionText(3), "gr1 = 5");
  manager.RunCommand(rsRun);
  EXPECT_EQ(LastReason(), TStopReason::Breakpoint);
  EXPECT_EQ(GR(1), 5);
  EXPECT_EQ(PC(), 2);
  EXPECT_EQ(LastSteps(), 9u);
  // The empty text keeps the breakpoint and drops its condition.
  EXPECT_EQ(manager.SetBreakpointCondition(3, ""), "");
  manager.RunCommand(rsRun);
  EXPECT_EQ(GR(1), 6);
  EXPECT_EQ(LastSteps(), 2u);
}

// Going back to a breakpoint stops only where the breakpoint's condition holds.
TEST_F(StepBackTest, BackToABreakpointStopsOnlyWhereItsConditionHolds) {
  LoadProgram(kEndlessProgram);
  manager.SetStepLimit(200);
  manager.RunCommand(rsRun);
  ASSERT_EQ(GR(1), 101);
  EXPECT_EQ(manager.SetBreakpointCondition(3, "GR1 = 5"), "");  // LOOP ADD GR1,ONE
  EXPECT_TRUE(manager.BackToBreakpointCommand());
  EXPECT_EQ(PC(), 2);
  EXPECT_EQ(GR(1), 5);
  EXPECT_EQ(viewer.Cursor, 3);
  EXPECT_EQ(manager.GetRunState(), rsPaused);
}

// Going back runs as a run does: the events are processed once a time slice, the status text
// counts the steps, and a run command given meanwhile ends it first.
TEST_F(StepBackTest, GoingBackAnswersEventsAndEndsOnARunCommand) {
  const struct {
    TRunState command;
    TRunState state;  // after the command
  } cases[] = {{rsPaused, rsPaused}, {rsEnded, rsReady}, {rsTrace, rsPaused}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.command));
    LoadProgram(kEndlessProgram);
    manager.SetStepLimit(200);
    manager.RunCommand(rsRun);
    ASSERT_EQ(manager.Journal().Entries(), 200u);
    std::string status;
    TRunState during = rsInitial;
    bool stepBackRefused = false;
    pump.At(pump.Passes + 10, [&] {
      status = manager.Links().GetStatusText();
      during = manager.GetRunState();
      stepBackRefused = !manager.StepBackCommand();
      manager.RunCommand(c.command);
    });
    EXPECT_TRUE(manager.BackToBreakpointCommand());
    EXPECT_NE(status.find("前のブレークポイントまで戻っています... 11 命令"), std::string::npos)
        << status;
    EXPECT_EQ(during, rsRun);
    EXPECT_TRUE(stepBackRefused);
    EXPECT_EQ(manager.GetRunState(), c.state);
    if (c.command == rsPaused) {
      EXPECT_EQ(manager.Journal().Entries(), 189u);
      EXPECT_EQ(viewer.Cursor, manager.NextInstructionLine());
      EXPECT_EQ(manager.Links().GetStatusText().find("戻っています"), std::string::npos);
    } else if (c.command == rsEnded) {
      EXPECT_EQ(PC(), 0);
      EXPECT_EQ(manager.Journal().Entries(), 190u);  // with the reset of the stop
    } else {
      EXPECT_EQ(LastSteps(), 1u);
      EXPECT_EQ(manager.Journal().Entries(), 190u);
    }
  }
}

TEST_F(StepBackTest, AConditionWithAnUnknownLabelIsRefused) {
  LoadProgram(kEndlessProgram);
  EXPECT_EQ(manager.SetBreakpointCondition(3, "[ONE] = 1"), "");
  EXPECT_EQ(manager.SetBreakpointCondition(3, "[TWO] = 1"),
            "2文字目: ラベル\"TWO\"はプログラムにありません");
  EXPECT_EQ(manager.BreakpointConditionText(3), "[ONE] = 1");
}

}  // namespace

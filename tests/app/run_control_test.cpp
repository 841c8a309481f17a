/*
 * Drives the manager's run commands and checks where each run stops, why, after how many
 * instructions and what state it leaves. RunCommand returns once the run is over, so whatever has
 * to happen during a run is scripted beforehand, either as an action at a numbered pump pass or in
 * a run observer. Pass n follows instruction n here, which makes the expected registers and step
 * counts exact. Afterwards the tests read the last run result, the machine and the recording
 * doubles. A run that ends by itself or by Stop resets the machine, whereas a paused one keeps its
 * registers.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/app_texts.h"
#include "tests/app/manager_fixture.h"
#include "tests/app/temp_folder.h"

namespace {

using enum TRunState;

class RunControlTest : public ManagerTest {
 protected:
  // The windows have to be linked before a test loads a program, because the tests read the
  // cursor, breakpoints and mode texts from the code viewer's double.
  RunControlTest() { OpenWindows(); }

  TStopReason LastReason() const { return manager.LastRunResult().Reason; }
  // Counts the instructions of the last run command alone, not those since the program's start: a
  // run paused after 2 of 5 instructions and then continued reports 3.
  std::uint64_t LastSteps() const { return manager.LastRunResult().Steps; }
};

// The cursor names the row of the next instruction, not of the one just executed: after the LD at
// address 0, PC is 2 and the cursor is on row 3.
TEST_F(RunControlTest, TraceExecutesOneInstructionAndPauses) {
  LoadProgram(kCountProgram);
  manager.RunCommand(rsTrace);
  EXPECT_EQ(GR(1), 1);
  EXPECT_EQ(PC(), 2);
  EXPECT_EQ(manager.GetRunState(), rsPaused);
  EXPECT_EQ(viewer.Cursor, 3);
  EXPECT_EQ(LastReason(), TStopReason::Trace);
  manager.RunCommand(rsTrace);
  EXPECT_EQ(GR(1), 2);
  EXPECT_EQ(viewer.Cursor, 4);
  EXPECT_EQ(LastSteps(), 1u);
}

// From the initial state there is nothing to execute yet, so the command assembles the editor's
// text, reports that once and still carries out its one instruction.
TEST_F(RunControlTest, TraceRightAfterOpeningAFileAssemblesFirst) {
  editor.Text = kCountProgram;
  ASSERT_EQ(manager.GetRunState(), rsInitial);
  manager.RunCommand(rsTrace);
  EXPECT_EQ(prompts.Count("information: " + std::string(kAssembledText)), 1);
  EXPECT_EQ(LastSteps(), 1u);
  EXPECT_EQ(PC(), 2);
  EXPECT_EQ(manager.GetRunState(), rsPaused);
}

// The five steps are LD, three ADDs and EXIT. GR1 reads 0 instead of 4 because the reset at the
// end of the run has already happened when RunCommand returns.
TEST_F(RunControlTest, AProgramThatEndsLeavesItReadyAtItsEntryWithOneMessage) {
  LoadProgram(kCountProgram);
  // Loading the program has put mode texts of its own into the list; without clearing it the exact
  // comparison below would fail.
  viewer.RunModeTexts.clear();
  manager.RunCommand(rsRun);
  EXPECT_EQ(EndMessages(), 1);
  EXPECT_EQ(LastReason(), TStopReason::Exit);
  EXPECT_EQ(LastSteps(), 5u);
  EXPECT_EQ(manager.GetRunState(), rsReady);
  EXPECT_EQ(PC(), manager.EntryAddress());
  EXPECT_EQ(GR(1), 0);
  EXPECT_EQ(viewer.RunModeTexts, (std::vector<std::string>{"実  行", "実行終了", "実行可能"}));
  EXPECT_EQ(mainWindow.TimerStarts, 1);
  EXPECT_FALSE(mainWindow.TimerRunning);
  EXPECT_EQ(mainWindow.CaptionText, "Tsumiki for Windows");
}

// The pause is given in the pass after instruction 2, so LD and one ADD have run: GR1 is 2 and PC
// points at the next ADD, at address 4. A pause resets nothing, which lets the second run continue
// there.
TEST_F(RunControlTest, PauseStopsAfterTheCurrentInstructionAndRunGoesOnFromThere) {
  LoadProgram(kCountProgram);
  pump.At(2, [&] { manager.RunCommand(rsPaused); });
  manager.RunCommand(rsRun);
  EXPECT_EQ(LastReason(), TStopReason::Pause);
  EXPECT_EQ(manager.GetRunState(), rsPaused);
  EXPECT_EQ(GR(1), 2);
  EXPECT_EQ(PC(), 4);
  EXPECT_EQ(EndMessages(), 0);
  manager.RunCommand(rsRun);
  EXPECT_EQ(LastReason(), TStopReason::Exit);
  EXPECT_EQ(LastSteps(), 3u);  // the two ADDs left and EXIT
}

TEST_F(RunControlTest, StopDuringARunEndsItThroughTheEndedState) {
  LoadProgram(kCountProgram);
  viewer.RunModeTexts.clear();
  pump.At(2, [&] { manager.RunCommand(rsEnded); });
  manager.RunCommand(rsRun);
  EXPECT_EQ(LastReason(), TStopReason::Stop);
  EXPECT_EQ(EndMessages(), 1);
  EXPECT_EQ(manager.GetRunState(), rsReady);
  EXPECT_EQ(PC(), manager.EntryAddress());
  EXPECT_EQ(GR(1), 0);
  // Stop enters the ended state, and so does the loop as it finishes.
  EXPECT_EQ(viewer.RunModeTexts,
            (std::vector<std::string>{"実  行", "実行終了", "実行終了", "実行可能"}));
}

// With no loop active, Stop has no run to finish: it resets the machine at once, and the end
// message, which belongs to a run that ends, stays away.
TEST_F(RunControlTest, StopWhilePausedResetsWithoutTheEndMessage) {
  LoadProgram(kCountProgram);
  manager.RunCommand(rsTrace);
  manager.RunCommand(rsEnded);
  EXPECT_EQ(EndMessages(), 0);
  EXPECT_EQ(manager.GetRunState(), rsReady);
  EXPECT_EQ(GR(1), 0);
  EXPECT_EQ(PC(), 0);
}

TEST_F(RunControlTest, PauseWithoutARunOnlyBeeps) {
  LoadProgram(kCountProgram);
  // The order matters: the program is ready after loading, and the trace in the second round
  // brings it to the paused state.
  for (const TRunState rest : {rsReady, rsPaused}) {
    if (rest == rsPaused) manager.RunCommand(rsTrace);
    prompts.Log.clear();
    const TWord pc = PC();
    const int passes = pump.Passes;
    manager.RunCommand(rsPaused);
    EXPECT_EQ(prompts.Log, std::vector<std::string>{"beep"});
    EXPECT_EQ(manager.GetRunState(), rest);
    EXPECT_EQ(PC(), pc);
    // An unchanged pass count shows that the command did not enter the execution loop, not even
    // for an instruction that leaves PC alone.
    EXPECT_EQ(pump.Passes, passes);
  }
}

TEST_F(RunControlTest, FastRunHidesTheViewersAndBringsThemBackAfterwards) {
  TRecordingMemoryViewer first, second;
  manager.Links().AddMemoryViewer(&first);
  manager.Links().AddMemoryViewer(&second);
  TRecordingRegisterWindow registers(manager);
  manager.Links().SetRegisterWindow(&registers);
  LoadProgram(kCountProgram);
  pump.At(1, [&] {
    EXPECT_TRUE(first.Hidden && second.Hidden);
    // The hidden viewers' slots are emptied but not removed, so each viewer can return to its own
    // index after the run.
    EXPECT_EQ(manager.Links().MemoryViewers(), (std::vector<TMemoryViewerView*>{nullptr, nullptr}));
    EXPECT_TRUE(registers.Closed);
    EXPECT_EQ(manager.Links().RegisterWindow(), nullptr);
    EXPECT_FALSE(mainWindow.ViewerCommandsEnabled);
    // Nobody follows the machine now: it sends no store or register notifications at all.
    EXPECT_FALSE(manager.WantsStoreNotifications());
    EXPECT_FALSE(manager.WantsRegisterNotifications());
    // Drops what was shown before the viewers were hidden, so that pass 4 can tell whether any
    // store or register change reached them in between.
    first.Showings.clear();
  });
  // A second hiding would find only empty slots and could lose the viewers to restore; the single
  // rebuild of each one below shows that it does not happen.
  pump.At(2, [&] { manager.RunCommand(rsFastRun); });  // F9 again: nothing more to hide
  pump.At(4, [&] { EXPECT_TRUE(first.Showings.empty()); });
  manager.RunCommand(rsFastRun);
  EXPECT_EQ(LastReason(), TStopReason::Exit);
  EXPECT_FALSE(first.Hidden || second.Hidden);
  EXPECT_EQ(first.Rebuilds, 1);
  EXPECT_EQ(second.Rebuilds, 1);
  EXPECT_EQ(manager.Links().MemoryViewers(), (std::vector<TMemoryViewerView*>{&first, &second}));
  // Unlike the memory viewers, the register window was closed, not hidden, so the factory has to
  // make a new one and the link points to that.
  ASSERT_EQ(factory.RegisterWindows.size(), 1u);
  EXPECT_EQ(manager.Links().RegisterWindow(), factory.RegisterWindows[0].get());
  EXPECT_TRUE(mainWindow.ViewerCommandsEnabled);
  EXPECT_TRUE(manager.WantsStoreNotifications());
  // The viewers are back before the end-of-run reset, so they see PC return to the entry.
  EXPECT_TRUE(std::ranges::any_of(first.Showings, [](const auto& showing) {
    return showing.Registers == std::vector<int>{kRegPC};
  }));
}

// The two kinds of notification are switched separately: a register window asks for register
// changes only, and a memory viewer is what turns on those for stores.
TEST_F(RunControlTest, TheMachineNotifiesOnlyWhileAWindowFollowsIt) {
  EXPECT_FALSE(manager.WantsStoreNotifications() || manager.WantsRegisterNotifications());
  TRecordingRegisterWindow registers(manager);
  manager.Links().SetRegisterWindow(&registers);
  EXPECT_FALSE(manager.WantsStoreNotifications());
  EXPECT_TRUE(manager.WantsRegisterNotifications());
  TRecordingMemoryViewer viewer;
  const int index = manager.Links().AddMemoryViewer(&viewer);
  EXPECT_TRUE(manager.WantsStoreNotifications());
  manager.Links().SetRegisterWindow(nullptr);
  manager.Links().RemoveMemoryViewer(index);
  EXPECT_FALSE(manager.WantsStoreNotifications() || manager.WantsRegisterNotifications());
}

// The slot is already empty when the viewer is removed, so the removal must also strike it from
// the viewers waiting to return. Otherwise the end of the run would rebuild a window that is gone.
TEST_F(RunControlTest, AViewerClosedWhileAFastRunHidesItStaysClosed) {
  TRecordingMemoryViewer viewerToClose;
  const int index = manager.Links().AddMemoryViewer(&viewerToClose);
  LoadProgram(kCountProgram);
  pump.At(1, [&] { manager.Links().RemoveMemoryViewer(index); });
  manager.RunCommand(rsFastRun);
  EXPECT_EQ(viewerToClose.Rebuilds, 0);
  EXPECT_EQ(manager.Links().MemoryViewers()[index], nullptr);
}

TEST_F(RunControlTest, BreakpointsTakeOnlyInstructionLines) {
  LoadProgram(kCountProgram);
  // Only row 4 holds an instruction. Row 8 is refused although address 10 belongs to it, so having
  // an address is not enough to take a breakpoint.
  for (int line : {0, 1, 7, 8, 9, 10, 4}) manager.SetBreakpoint(line, true);
  EXPECT_EQ(viewer.Breakpoints, std::set<int>{4});
  EXPECT_TRUE(manager.IsBreakpoint(4));
  manager.SetBreakpoint(4, false);
  EXPECT_FALSE(manager.IsBreakpoint(4));
  // The breakpoint command toggles the cursor line and beeps without one.
  viewer.Cursor = 3;
  manager.BreakpointCommand();
  EXPECT_TRUE(manager.IsBreakpoint(3));
  manager.BreakpointCommand();
  EXPECT_FALSE(manager.IsBreakpoint(3));
  viewer.Cursor = 0;
  prompts.Log.clear();
  manager.BreakpointCommand();
  EXPECT_EQ(prompts.Log, std::vector<std::string>{"beep"});
  // The flags live in the code viewer, so without one there is nowhere to set a breakpoint and
  // none is reported.
  manager.Links().SetCodeViewer(nullptr);
  manager.SetBreakpoint(4, true);
  EXPECT_FALSE(manager.IsBreakpoint(4));
}

class BreakpointModeTest : public RunControlTest, public testing::WithParamInterface<TRunState> {};

// The second run starts with PC on the breakpoint itself. It must execute that instruction before
// the breakpoint counts again, or it would stop after 0 steps and never leave the line; the 3
// steps are two ADDs and EXIT.
TEST_P(BreakpointModeTest, ABreakpointStopsTheRunBeforeItsLineAndRunningAgainExecutesIt) {
  LoadProgram(kCountProgram);
  manager.SetBreakpoint(4, true);
  viewer.Cursor = 8;  // run to cursor: a line PC never reaches
  manager.RunCommand(GetParam());
  EXPECT_EQ(LastReason(), TStopReason::Breakpoint);
  EXPECT_EQ(manager.GetRunState(), rsPaused);
  EXPECT_EQ(PC(), 4);
  EXPECT_EQ(GR(1), 2);
  EXPECT_EQ(viewer.Cursor, 4);
  manager.RunCommand(rsRun);
  EXPECT_EQ(LastReason(), TStopReason::Exit);
  EXPECT_EQ(LastSteps(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Modes, BreakpointModeTest, testing::Values(rsFastRun, rsRun, rsToCursor));

// A new listing clears every flag: the run it builds goes through the old breakpoint's line,
// and a flag set on the new listing stops the run again.
TEST_F(RunControlTest, ANewListingDropsTheBreakpointsAndTakesNewOnes) {
  LoadProgram(kCountProgram);
  manager.SetBreakpoint(4, true);
  manager.SetBreakpoint(4, true);  // setting a set flag again changes nothing
  LoadProgram(kCountProgram);
  EXPECT_FALSE(manager.IsBreakpoint(4));
  manager.RunCommand(rsRun);
  EXPECT_EQ(LastReason(), TStopReason::Exit);
  // The first run's end reset the machine but kept the listing, so the flag can be set without
  // assembling again and the next run starts from the entry.
  manager.SetBreakpoint(4, true);
  manager.RunCommand(rsRun);
  EXPECT_EQ(LastReason(), TStopReason::Breakpoint);
}

// Row 5 is the instruction at address 6. The run stops before executing it, after LD and two ADDs,
// hence GR1 is 3.
TEST_F(RunControlTest, RunToCursorStopsWhenPCReachesTheCursorLine) {
  LoadProgram(kCountProgram);
  viewer.Cursor = 5;
  manager.RunCommand(rsToCursor);
  EXPECT_EQ(LastReason(), TStopReason::Cursor);
  EXPECT_EQ(PC(), 6);
  EXPECT_EQ(GR(1), 3);
  EXPECT_EQ(manager.GetRunState(), rsPaused);
}

TEST_F(RunControlTest, RunToCursorWithoutACursorLineRunsOn) {
  // PC reaches address 200, which has no line: an unselected cursor (row 0) is no line either.
  LoadProgram({"PROG   START", "       JMP   200", "       END"});
  // LineOfAddress answers 0 for an address without a line, which equals this cursor row. Comparing
  // the two without excluding 0 would stop the run at address 200 with the reason Cursor.
  viewer.Cursor = 0;
  manager.RunCommand(rsToCursor);
  EXPECT_EQ(LastReason(), TStopReason::Exception);
  // Without a code viewer there is no cursor line at all.
  manager.Links().SetCodeViewer(nullptr);
  LoadProgram(kCountProgram);
  manager.RunCommand(rsToCursor);
  EXPECT_EQ(LastReason(), TStopReason::Exit);
}

TEST_F(RunControlTest, AnUndefinedCodeEndsTheRunWithBothMessages) {
  LoadProgram(kBadCodeProgram);
  manager.RunCommand(rsRun);
  // The result keeps this text alone; the prefix in front of it below belongs to the message box.
  // The end message is shown first, then the exception.
  const std::string exception =
      "#0004番地にてエラーが発生しました。\r命令 \"00\"は無効なオペレーションコードです";
  EXPECT_EQ(prompts.Log,
            (std::vector<std::string>{
                "information: " + std::string(kRunEndedText),
                "message [Tsumiki for Windows]: COMET 計算機の実行時例外 : " + exception}));
  EXPECT_EQ(LastReason(), TStopReason::Exception);
  EXPECT_EQ(manager.LastRunResult().Message, exception);
  EXPECT_EQ(LastSteps(), 2u);
  EXPECT_EQ(manager.GetRunState(), rsReady);
  EXPECT_EQ(PC(), manager.EntryAddress());
}

TEST_F(RunControlTest, LineOfAddressNamesTheRowOfTheInstructionThere) {
  LoadProgram(kCountProgram);
  EXPECT_EQ(manager.LineOfAddress(0), 2);
  EXPECT_EQ(manager.LineOfAddress(8), 6);
  EXPECT_EQ(manager.LineOfAddress(10), 8);
  // Address 1 is inside the two-word instruction at address 0, and no row starts there. Rows count
  // from 1, so 0 can stand for no line.
  EXPECT_EQ(manager.LineOfAddress(1), 0);
  EXPECT_EQ(manager.LineOfAddress(0x100), 0);
}

// Assemble from the menu or the Reset command during a run make the program ready again; the
// run they interrupt ends there instead of going on out of reach of Pause and Stop.
struct TReadyCommand {
  const char* Name;
  std::function<void(TAppManager&)> Give;
  // GoogleTest prints a parameter with this operator when a case fails; the name says more than
  // the bytes of the struct.
  friend std::ostream& operator<<(std::ostream& out, const TReadyCommand& c) {
    return out << c.Name;
  }
};

class ReadyDuringRunTest : public RunControlTest,
                           public testing::WithParamInterface<TReadyCommand> {};

TEST_P(ReadyDuringRunTest, EndsTheRunAndLeavesTheProgramReadyAtItsEntry) {
  LoadProgram(kEndlessProgram);
  pump.At(3, [&] { GetParam().Give(manager); });
  manager.RunCommand(rsRun);
  EXPECT_EQ(LastReason(), TStopReason::Reset);
  EXPECT_EQ(manager.GetRunState(), rsReady);
  EXPECT_EQ(PC(), manager.EntryAddress());
  EXPECT_EQ(GR(1), 0);
  // The interrupting command makes the program ready without the message that an ordinary assembly
  // gives.
  EXPECT_EQ(prompts.Count("information: " + std::string(kAssembledText)), 0);
  prompts.Log.clear();
  // Pause beeps only when no run is active, which proves that the loop has really ended and not
  // merely changed the state shown.
  manager.RunCommand(rsPaused);
  EXPECT_EQ(prompts.Log, std::vector<std::string>{"beep"});
}

// Neither command asks before it ends the run: no answer is scripted, and an unscripted question
// fails the test. The assemble button, tested below, does ask.
INSTANTIATE_TEST_SUITE_P(
    Commands, ReadyDuringRunTest,
    testing::Values(TReadyCommand{"assemble", [](TAppManager& m) { m.RunCommand(rsReady); }},
                    TReadyCommand{"reset", [](TAppManager& m) { m.ResetCommand(); }}));

// LD, ADD and JMP have run by pass 3, and GR1 still holds their 2: entering the initial state
// leaves the registers as they are, where Reset would clear them.
TEST_F(RunControlTest, TheInitialStateDuringARunEndsItWithoutAReset) {
  LoadProgram(kEndlessProgram);
  pump.At(3, [&] { manager.RunCommand(rsInitial); });
  manager.RunCommand(rsRun);
  EXPECT_EQ(LastReason(), TStopReason::Initial);
  EXPECT_EQ(manager.GetRunState(), rsInitial);
  EXPECT_EQ(GR(1), 2);
}

TEST_F(RunControlTest, TheAssembleButtonDuringARunAsksFirst) {
  LoadProgram(kCountProgram);
  // The answer is no, so Assemble returns false and the interrupted run goes on to its EXIT with
  // all 5 steps.
  prompts.WarningAnswers = {false};
  pump.At(2, [&] { EXPECT_FALSE(manager.Assemble()); });
  manager.RunCommand(rsRun);
  EXPECT_EQ(prompts.Log[0], "warning: " + std::string(kAssembleWhileRunningText));
  EXPECT_EQ(LastReason(), TStopReason::Exit);
  EXPECT_EQ(LastSteps(), 5u);

  // Yes: the new program is loaded and the run of the old one is over.
  editor.Text = kNewProgram;
  prompts.WarningAnswers = {true};
  // The pump counts passes across runs and keeps its actions. Both are reset so that pass 2 comes
  // again and the first half's action does not run with the new one.
  pump.Passes = 0;
  pump.Actions.clear();
  pump.At(2, [&] { EXPECT_TRUE(manager.Assemble()); });
  manager.RunCommand(rsRun);
  EXPECT_EQ(LastReason(), TStopReason::Reset);
  EXPECT_EQ(manager.GetRunState(), rsReady);
  EXPECT_EQ(manager.Listing().SourceLines, kNewProgram);
  // The new program begins with an OUT, which would have created an output window; none exists, so
  // no instruction of it ran after the old run was interrupted.
  EXPECT_TRUE(factory.OutputWindows.empty());
}

TEST_F(RunControlTest, OpeningAFileDuringARunEndsIt) {
  TTempFolder folder;
  // The editor's double really loads the file, so it has to exist on disk before the run starts.
  const auto file = folder.Write("other.cas", "X");
  LoadProgram(kEndlessProgram);
  pump.At(2, [&] { editor.OpenFile(file.string()); });
  manager.RunCommand(rsRun);
  EXPECT_EQ(LastReason(), TStopReason::Stop);
  EXPECT_EQ(EndMessages(), 1);
  EXPECT_EQ(manager.GetRunState(), rsReady);
  // The two states are independent: the program assembled before is ready to run, while the
  // editor's text no longer matches it.
  EXPECT_EQ(manager.GetEditState(), TEditState::esModified);
  EXPECT_EQ(manager.FileName(), file.string());
}

TEST_F(RunControlTest, OutputThatFindsNoRoomEndsTheRun) {
  TRecordingOutput output;
  // Room for no line at all makes the first OUT fail, so the run ends after 1 step. The error is
  // reported before the usual end message.
  output.Room = 0;
  manager.Links().SetOutputWindow(&output);
  LoadProgram(kNewProgram);
  manager.RunCommand(rsRun);
  EXPECT_EQ(prompts.Log, (std::vector<std::string>{"message [COMET 計算機実行時エラー] error: " +
                                                       std::string(kOutputFailedText),
                                                   "information: " + std::string(kRunEndedText)}));
  EXPECT_EQ(LastReason(), TStopReason::Stop);
  EXPECT_EQ(LastSteps(), 1u);
  EXPECT_EQ(manager.GetRunState(), rsReady);
}

TEST_F(RunControlTest, ClosingTheProgramEndsARun) {
  LoadProgram(kEndlessProgram);
  pump.At(2, [&] { manager.SetShuttingDown(true); });
  manager.RunCommand(rsRun);
  EXPECT_EQ(LastReason(), TStopReason::Shutdown);
  EXPECT_EQ(LastSteps(), 2u);
}

// Ready and paused are both entered, but the commands are enabled only the first time, while the
// popup menu is attached on each entry.
TEST_F(RunControlTest, EnteringAStateOtherThanInitialEnablesTheRunCommandsOnce) {
  manager.SetRunState(rsInitial);
  EXPECT_EQ(mainWindow.RunCommandEnablings, 0);
  EXPECT_EQ(viewer.PopupAttachments, 0);
  manager.SetRunState(rsReady);
  manager.SetRunState(rsPaused);
  EXPECT_EQ(mainWindow.RunCommandEnablings, 1);
  EXPECT_EQ(viewer.PopupAttachments, 2);
}

// A front end without an event loop counts steps and acts between instructions.
class TRecordingObserver : public TRunObserver {
 public:
  explicit TRecordingObserver(TAppManager& manager) : manager_(&manager) {}
  std::vector<std::uint64_t> Between;
  std::optional<TRunResult> Stopped;
  TWord FlagsAtStop = 0;
  // May stay empty, in which case the observer only records. It is called inside the execution
  // loop, so a command given here acts on the current run.
  std::function<void(std::uint64_t)> Action;

  void BetweenInstructions(std::uint64_t steps) override {
    Between.push_back(steps);
    if (Action) Action(steps);
  }
  void RunStopped(const TRunResult& result) override {
    Stopped = result;
    // The flags are copied now because the manager resets the machine before RunCommand returns; a
    // test reading them later would find 0.
    FlagsAtStop = manager_->Machine().GetFR();
  }

 private:
  TAppManager* manager_;
};

class RunObserverTest : public ManagerTest {
 protected:
  // Without a pump no events are processed during a run, so the observer is the only way for these
  // tests to act between instructions. Its member is built before this body runs, so the manager
  // gets a finished object.
  RunObserverTest() : ManagerTest([](TFrontEnd& frontEnd) { frontEnd.eventPump = nullptr; }) {
    manager.SetRunObserver(&observer);
  }
  TRecordingObserver observer{manager};
};

TEST_F(RunObserverTest, AStepLimitStopsTheRunAfterThatManyInstructions) {
  LoadProgram(kEndlessProgram);
  manager.SetStepLimit(2);
  manager.RunCommand(rsFastRun);
  EXPECT_EQ(manager.LastRunResult().Reason, TStopReason::StepLimit);
  EXPECT_EQ(manager.LastRunResult().Steps, 2u);
  // The limit is checked before the observer is called: after 2 steps the run stops, and no call
  // with 2 follows.
  EXPECT_EQ(observer.Between, (std::vector<std::uint64_t>{0, 1}));
  EXPECT_EQ(GR(1), 2);
  EXPECT_EQ(manager.GetRunState(), rsPaused);

  observer.Between.clear();
  // A limit of 0 is a real limit, not a sign for none: the run stops before its first instruction
  // and the observer is not asked.
  manager.SetStepLimit(0);
  manager.RunCommand(rsFastRun);
  EXPECT_EQ(manager.LastRunResult().Steps, 0u);
  EXPECT_TRUE(observer.Between.empty());
  EXPECT_EQ(GR(1), 2);
}

TEST_F(RunObserverTest, TheObserverSeesTheMachineBeforeTheEndOfRunReset) {
  LoadProgram(kCountProgram);
  manager.RunCommand(rsFastRun);
  ASSERT_TRUE(observer.Stopped);
  EXPECT_EQ(observer.Stopped->Reason, TStopReason::Exit);
  EXPECT_EQ(observer.FlagsAtStop, kFlagEnd);
  EXPECT_EQ(manager.Machine().GetFR(), 0);
  // The observer is called before each of the five instructions with the number already executed,
  // so the last call says 4 and none follows EXIT.
  EXPECT_EQ(observer.Between, (std::vector<std::uint64_t>{0, 1, 2, 3, 4}));
}

TEST_F(RunObserverTest, ACommandBetweenInstructionsActsBeforeTheNextOne) {
  LoadProgram(kEndlessProgram);
  observer.Action = [&](std::uint64_t steps) {
    if (steps == 1) manager.RunCommand(rsPaused);
  };
  manager.RunCommand(rsFastRun);
  EXPECT_EQ(manager.LastRunResult().Reason, TStopReason::Pause);
  EXPECT_EQ(manager.LastRunResult().Steps, 1u);

  // This pauses at the call with 0 steps, ahead of the first instruction, so the run ends without
  // executing anything.
  observer.Action = [&](std::uint64_t) { manager.RunCommand(rsPaused); };
  manager.RunCommand(rsFastRun);
  EXPECT_EQ(manager.LastRunResult().Steps, 0u);
}

TEST(RunWithoutWindowsTest, AssemblesTheFileAndRunsWithNothingOpen) {
  TTempFolder folder;
  std::string source;
  for (const std::string& line : kCountProgram) source += line + "\r\n";
  TAppManager manager(std::nullopt);
  // No editor is linked, so the file name is the manager's only way to the source: the run command
  // reads and assembles that file before it starts.
  manager.SetFileName(folder.Write("count.cas", source).string());
  manager.RunCommand(rsRun);
  EXPECT_EQ(manager.LastRunResult().Reason, TStopReason::Exit);
  EXPECT_EQ(manager.LastRunResult().Steps, 5u);
  EXPECT_EQ(manager.GetRunState(), rsReady);
}

}  // namespace

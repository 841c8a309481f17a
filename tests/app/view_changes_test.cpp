// The changes the windows show in one go: the scroll a trace makes from a run of register writes,
// the manager's traces, and when the changes are shown during a run.

#include <gtest/gtest.h>

#include <random>

#include "app/scroll_follow.h"
#include "tests/app/manager_fixture.h"

namespace {

// The first visible line after bringing each line into view in turn, one move at a time.
int OneMoveAtATime(int first, const std::vector<int>& lines, int visible, int total) {
  for (const int line : lines) {
    if (visible >= total) continue;
    if (line < first) {
      first = line;
    } else if (line > first + visible - 1) {
      first = line - visible + 1;
    }
  }
  return first;
}

struct TFollowCase {
  std::vector<int> lines;
  int visible;
  int first;
  int expected;
};

TEST(ScrollFollowTest, ARunOfMovesEndsWhereTheSingleMovesEnd) {
  const TFollowCase cases[] = {
      {{}, 10, 5, 5},             // no move
      {{7}, 10, 5, 5},            // in view
      {{3}, 10, 5, 3},            // above: becomes the first
      {{20}, 10, 5, 11},          // below: becomes the last
      {{81, 2}, 20, 1, 2},        // down and back up: the way counts, not only the end
      {{81, 70}, 20, 1, 62},      // the second line is still in view after the first move
      {{100, 5, 50}, 10, 1, 41},  // three moves
      {{4096}, 4096, 1, 1},       // everything visible: nothing moves
  };
  for (const TFollowCase& c : cases) {
    TScrollFollow follow;
    for (const int line : c.lines) follow.Bring(line, c.visible, 4096);
    EXPECT_EQ(follow.Apply(c.first), c.expected) << "visible " << c.visible;
    EXPECT_EQ(OneMoveAtATime(c.first, c.lines, c.visible, 4096), c.expected);
    EXPECT_EQ(follow.Moved(), !c.lines.empty() && c.visible < 4096);
  }
  std::mt19937 random(2024);
  for (int round = 0; round < 2000; ++round) {
    const int visible = std::uniform_int_distribution(1, 40)(random);
    std::vector<int> lines(std::uniform_int_distribution(1, 12)(random));
    for (int& line : lines) line = std::uniform_int_distribution(1, 200)(random);
    TScrollFollow follow;
    for (const int line : lines) follow.Bring(line, visible, 200);
    for (int first = 1; first <= 200; first += 7)
      ASSERT_EQ(follow.Apply(first), OneMoveAtATime(first, lines, visible, 200));
  }
}

class ViewChangesTest : public ManagerTest {
 protected:
  ViewChangesTest()
      : ManagerTest([this](TFrontEnd& frontEnd) {
          frontEnd.changesScheduler = [this](std::chrono::milliseconds delay) {
            delays.push_back(delay);
          };
        }) {
    trace.SetVisible(20, 16);
  }
  TCometMachine& machine = manager.Machine();
  std::vector<std::chrono::milliseconds> delays;
  TRegisterTrace trace{1};  // GR1
};

TEST_F(ViewChangesTest, ATraceFollowsEveryWriteOfItsRegisterAndOfItsValue) {
  TRecordingMemoryViewer memoryViewer;  // the machine notifies while a viewer is open
  manager.Links().AddMemoryViewer(&memoryViewer);
  manager.Links().Changes().AddTrace(&trace);
  machine.SetRegister(1, 0x0500);  // row 81
  machine.SetRegister(1, 0x0010);  // row 2
  EXPECT_EQ(trace.Follow().Rows.Apply(1), 2);
  // Showing the changes makes the moves; the trace starts afresh.
  manager.ShowChanges();
  EXPECT_FALSE(trace.Follow().Moved());
  // Another register taking the traced register's value brings that word into view again; FR
  // points at no word, and other values move nothing.
  machine.SetFR(0x0010);
  machine.SetRegister(2, 0x0300);
  EXPECT_FALSE(trace.Follow().Moved());
  machine.SetPC(0x0010);
  EXPECT_EQ(trace.Follow().Rows.Apply(40), 2);
  manager.ShowChanges();
  manager.Links().Changes().RemoveTrace(&trace);
  machine.SetRegister(1, 0x0500);
  EXPECT_FALSE(trace.Follow().Moved());
}

// A run of cycles, where the machine reports the traced registers and leaves out what moves
// nothing, leaves the traces where a write at a time leaves them: PC in a viewer that shows
// whole rows, GR1 in one that shows four columns, and GR2 taking GR1's value.
TEST_F(ViewChangesTest, ARunOfCyclesMovesTheTracesAsSingleInstructionsDo) {
  TRecordingMemoryViewer memoryViewer;
  manager.Links().AddMemoryViewer(&memoryViewer);
  TRegisterTrace pc{kRegPC};
  pc.SetVisible(5, 16);
  trace.SetVisible(3, 4);
  manager.Links().Changes().AddTrace(&pc);
  manager.Links().Changes().AddTrace(&trace);
  const TSourceLines program = {
      "P      START",      "       LEA   GR1,0",        "L      LEA   GR1,291,GR1",
      "       LEA   GR2,0,GR1", "       LEA   GR3,512", "       JMP   L",
      "       END",
  };
  struct TPlace {
    int rows[3];
    int columns[3];
    bool moved;
    bool operator==(const TPlace&) const = default;
  };
  const auto place = [](const TRegisterTrace& t) {
    const TGridFollow& f = t.Follow();
    return TPlace{{f.Rows.Apply(1), f.Rows.Apply(300), f.Rows.Apply(4000)},
                  {f.Columns.Apply(1), f.Columns.Apply(7), f.Columns.Apply(13)},
                  f.Moved()};
  };
  for (const std::uint64_t count : {1, 7, 40, 401}) {
    // One instruction at a time, the host hearing of each write.
    LoadProgram(program);
    manager.ShowChanges();
    for (std::uint64_t k = 0; k < count; ++k) machine.ExecuteInstruction();
    const TPlace pcSingle = place(pc);
    const TPlace gr1Single = place(trace);
    // The same instructions in one run of cycles.
    LoadProgram(program);
    manager.ShowChanges();
    std::uint64_t steps = 0;
    machine.ExecuteInstructions(steps, count);
    ASSERT_EQ(steps, count);
    EXPECT_TRUE(place(pc) == pcSingle) << count << " instructions";
    EXPECT_TRUE(place(trace) == gr1Single) << count << " instructions";
  }
}

TEST_F(ViewChangesTest, DuringARunTheChangesAreShownAFrameApartAndWhenItStops) {
  TRecordingMemoryViewer memoryViewer;
  manager.Links().AddMemoryViewer(&memoryViewer);
  const auto start = std::chrono::steady_clock::time_point{} + std::chrono::hours(1);
  clockTime = start;
  LoadProgram(kCountProgram);
  manager.ShowChanges();
  memoryViewer.Showings.clear();
  delays.clear();
  std::vector<std::size_t> showingsAtPass;
  pump.At(1, [&] { showingsAtPass.push_back(memoryViewer.Showings.size()); });
  pump.At(2, [&] {
    // A tick later: the next request comes after the rest of the frame.
    *clockTime += std::chrono::milliseconds(6);
    manager.ShowChanges();
    showingsAtPass.push_back(memoryViewer.Showings.size());
  });
  manager.RunCommand(TRunState::rsRun);
  EXPECT_EQ(manager.LastRunResult().Reason, TStopReason::Exit);
  // The first change of the run came right after the start showed the rest.
  ASSERT_GE(delays.size(), 2u);
  EXPECT_EQ(delays[0], TAppManager::kChangesFrame);
  EXPECT_EQ(delays[1], TAppManager::kChangesFrame);
  EXPECT_EQ(showingsAtPass, (std::vector<std::size_t>{0, 1}));
  // The stop showed the rest of the run (GR1 counted on) before the end-of-run reset.
  ASSERT_GE(memoryViewer.Showings.size(), 2u);
  EXPECT_EQ(memoryViewer.Showings[1].Registers, (std::vector<int>{1, kRegPC, kRegFR}));
}

}  // namespace

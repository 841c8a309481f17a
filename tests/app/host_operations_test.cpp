/*
 * Drives a manager and its COMET machine and checks what reaches recording windows, viewers,
 * panels and prompts. A machine change is passed on at once when the front end has no scheduler;
 * with one, the links ask for a single showing and hold the changes until ShowChanges or
 * ShowPending. The console, port and interrupt tests call the manager or machine directly and read
 * the recorders afterwards. A recorder has to be linked before the change it is expected to see.
 */
#include <gtest/gtest.h>

#include "tests/app/manager_fixture.h"

namespace {

class HostOperationsTest : public ManagerTest {
 protected:
  explicit HostOperationsTest(const TFrontEndChange& change = {}) : ManagerTest(change) {}
  TCometMachine& machine = manager.Machine();
  TRecordingRegisterWindow registers{manager};
  TRecordingMemoryViewer first, second, third;
};

TEST_F(HostOperationsTest, RegistersReachTheRegisterWindowAsItShowsThem) {
  manager.Links().SetRegisterWindow(&registers);
  machine.SetRegister(1, 0x00FF);
  machine.SetPC(0xABCD);
  machine.SetFR(5);
  EXPECT_EQ(registers.Texts[1], "00FF");
  EXPECT_EQ(registers.Texts[kRegPC], "ABCD");
  EXPECT_EQ(registers.Texts[kRegFR], "101");
  // Emptied so that the comparison proves a refresh sends all seven registers, GR0 to GR4, PC and
  // FR, including those that never changed.
  registers.Texts.clear();
  manager.RefreshRegisters();
  EXPECT_EQ(registers.Texts, (std::map<int, std::string>{{0, "0000"},
                                                         {1, "00FF"},
                                                         {2, "0000"},
                                                         {3, "0000"},
                                                         {4, "0000"},
                                                         {5, "ABCD"},
                                                         {6, "101"}}));
}

TEST_F(HostOperationsTest, WithoutASchedulerEveryChangeIsShownAtOnceToEveryViewer) {
  manager.Links().AddMemoryViewer(&first);
  const int middle = manager.Links().AddMemoryViewer(&second);
  manager.Links().AddMemoryViewer(&third);
  // Removal empties slot 1 and leaves the others in place, so the viewer added next gets index 3
  // and the list has four slots, one of them null.
  manager.Links().RemoveMemoryViewer(middle);
  EXPECT_EQ(manager.Links().AddMemoryViewer(&second), 3);  // indexes are never reused

  machine.WriteWord(0x1234, 7);
  machine.SetFR(4);
  machine.SetRegister(4, 0x100);  // the word GR4 pointed at is announced first
  using S = TRecordingMemoryViewer::TShowing;
  // Each showing pairs memory addresses with register numbers. GR4 held 0, so its change to 0x100
  // gives two showings, first address 0 and then register 4.
  const std::vector<S> showings = {S{{0x1234}, {}}, S{{}, {kRegFR}}, S{{0}, {}}, S{{}, {4}}};
  for (const auto* viewer : {&first, &third, &second}) EXPECT_EQ(viewer->Showings, showings);
  EXPECT_EQ(manager.Links().MemoryViewers().size(), 4u);
  EXPECT_EQ(manager.Links().MemoryViewers()[1], nullptr);
}

// The windows' registry of the front end lists what the links hold: a viewer that a fast run
// keeps hidden is still open, one destroyed meanwhile is not.
TEST_F(HostOperationsTest, TheOpenViewersIncludeThoseAFastRunKeepsHidden) {
  TWindowLinks& links = manager.Links();
  links.AddMemoryViewer(&first);
  const int middle = links.AddMemoryViewer(&second);
  links.AddMemoryViewer(&third);
  using TViewers = std::vector<TMemoryViewerView*>;
  links.HideMemoryViewers();
  EXPECT_FALSE(links.AnyMemoryViewer());
  EXPECT_EQ(links.OpenMemoryViewers(), (TViewers{&first, &second, &third}));
  // The removal happens while the viewers are hidden; showing them again must not bring back the
  // pointer to a viewer that is gone.
  links.RemoveMemoryViewer(middle);
  EXPECT_EQ(links.OpenMemoryViewers(), (TViewers{&first, &third}));
  links.ShowMemoryViewers();
  EXPECT_EQ(links.OpenMemoryViewers(), (TViewers{&first, &third}));
}

// The manager's scheduler only records what it is asked.
class ScheduledChangesTest : public HostOperationsTest {
 protected:
  // The lambda captures this while the base is still being built, before scheduled exists. That
  // holds as long as constructing the manager asks for no showing; a call that early would push
  // into an unconstructed vector.
  ScheduledChangesTest()
      : HostOperationsTest([this](TFrontEnd& frontEnd) {
          frontEnd.changesScheduler = [this](std::chrono::milliseconds delay) {
            scheduled.push_back(delay);
          };
        }) {}
  std::vector<std::chrono::milliseconds> scheduled;
};

TEST_F(ScheduledChangesTest, WithASchedulerTheChangesWaitAndAreShownTogether) {
  manager.Links().AddMemoryViewer(&first);
  manager.Links().SetRegisterWindow(&registers);
  machine.WriteWord(0x1234, 7);
  machine.WriteWord(0x1234, 8);
  machine.WriteWord(0x0001, 9);
  // GR1 leaves 0 and then 0x1234, so both addresses are announced as words it pointed at; 0x1234
  // merges with the two writes before it.
  machine.SetRegister(1, 0x1234);
  machine.SetRegister(1, 0x00FF);
  machine.SetFR(5);
  // One request for all of them, and nobody has seen anything yet.
  EXPECT_EQ(scheduled, std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(0)});
  EXPECT_TRUE(first.Showings.empty());
  EXPECT_TRUE(registers.Texts.empty());

  manager.ShowChanges();
  using S = TRecordingMemoryViewer::TShowing;
  // One showing carries the sorted addresses without duplicates, and the register window gets just
  // the last value of GR1, 00FF.
  EXPECT_EQ(first.Showings, (std::vector<S>{S{{0x0000, 0x0001, 0x1234}, {1, kRegFR}}}));
  EXPECT_EQ(registers.Texts, (std::map<int, std::string>{{1, "00FF"}, {kRegFR, "101"}}));
  manager.ShowChanges();  // nothing new
  EXPECT_EQ(first.Showings.size(), 1u);
  // The next change asks again.
  machine.SetPC(2);
  // Showing the changes ended the first request, so a new change makes a second one.
  EXPECT_EQ(scheduled.size(), 2u);
  manager.Links().Changes().ShowPending();
  EXPECT_EQ(registers.Texts[kRegPC], "0002");
}

TEST_F(HostOperationsTest, TheFirstLineOfOutputOpensTheOutputWindow) {
  manager.WriteConsoleLine("ABC");
  manager.WriteConsoleLine("");
  ASSERT_EQ(factory.OutputWindows.size(), 1u);
  EXPECT_EQ(manager.Links().OutputWindow(), factory.OutputWindows[0].get());
  EXPECT_EQ(factory.OutputWindows[0]->Lines, (std::vector<std::string>{"ABC", ""}));
  // Closed by the user: the next line opens a fresh window.
  manager.Links().SetOutputWindow(nullptr);
  manager.WriteConsoleLine("D");
  // The factory keeps the first window it made, so the fresh one is its second entry.
  ASSERT_EQ(factory.OutputWindows.size(), 2u);
  EXPECT_EQ(factory.OutputWindows[1]->Lines, std::vector<std::string>{"D"});
}

TEST_F(HostOperationsTest, ConsoleInputIsTheTypedLineCutTo255Bytes) {
  prompts.InputLines = {"ABC", std::string(300, 'x')};
  EXPECT_EQ(manager.ReadConsoleLine(), "ABC");
  EXPECT_EQ(manager.ReadConsoleLine(), std::string(255, 'x'));
  // With no prompts to ask, reading gives an empty line.
  manager.ChangeFrontEndForTest([](TFrontEnd& frontEnd) { frontEnd.prompts = nullptr; });
  EXPECT_EQ(manager.ReadConsoleLine(), "");
}

TEST_F(HostOperationsTest, ThePortGoesThroughThePortPanel) {
  TPortBits set{};
  set[15] = 1;
  prompts.PortAnswers = {set};
  EXPECT_EQ(manager.InputPort(200, TPortBits{}), set);
  manager.OutputPort(7, set);
  EXPECT_EQ(prompts.Log, (std::vector<std::string>{"port input 200", "port output 7"}));
  manager.ChangeFrontEndForTest([](TFrontEnd& frontEnd) { frontEnd.prompts = nullptr; });
  // Without prompts the bits passed in come back unchanged as the fallback; with prompts the
  // scripted answer replaced them.
  EXPECT_EQ(manager.InputPort(200, set), set);
}

TEST_F(HostOperationsTest, ModeMasksAndRequestsReachTheInterruptPanelAndTheMainWindow) {
  TRecordingInterruptPanel panel;
  manager.Links().SetInterruptPanel(&panel);
  manager.Links().SetMainWindow(&mainWindow);
  manager.SetExtendedMode(true);
  EXPECT_EQ(panel.LampsEnabled, true);
  EXPECT_EQ(mainWindow.InterruptButtonEnabled, true);
  manager.SetExtendedMode(false);
  EXPECT_EQ(panel.LampsEnabled, false);
  EXPECT_EQ(mainWindow.InterruptButtonEnabled, false);
  // Extended mode is off by now, yet mask and request changes still reach the panel.
  machine.SetMask(3, 0);
  machine.SetRequest(2, 1);
  EXPECT_EQ(panel.Log, (std::vector<std::string>{"mask 3=0", "request 2=1"}));
}

TEST_F(HostOperationsTest, TheEditStateShowsInTheEditor) {
  manager.Links().SetCodeEditor(&editor);
  manager.SetEditState(TEditState::esModified);
  EXPECT_EQ(editor.EditModeText, "ﾌｧｲﾙ変更");
  manager.SetEditState(TEditState::esInitial);
  EXPECT_EQ(editor.EditModeText, "初期状態");
  EXPECT_EQ(manager.GetEditState(), TEditState::esInitial);
}

}  // namespace

/*
 * Checks where the text set through the manager's links appears. With an active window the text
 * goes there as given; without one it goes into the main window's caption between dashes, and an
 * empty text brings the plain caption back. Changing the active window carries the text along and
 * clears the place it left. The last test drives the elapsed time through run states on a clock
 * moved by hand.
 */
#include <gtest/gtest.h>

#include "tests/app/manager_fixture.h"

namespace {

class StatusTextTest : public ManagerTest {
 protected:
  StatusTextTest() { manager.Links().SetMainWindow(&mainWindow); }
  TRecordingMemoryViewer memoryViewer;
};

TEST_F(StatusTextTest, WithoutAnActiveWindowTheTextFramesTheMainCaption) {
  manager.Links().SetStatusText("abc");
  EXPECT_EQ(mainWindow.CaptionText, "－ abc －");
  EXPECT_EQ(manager.Links().GetStatusText(), "－ abc －");
  manager.Links().SetStatusText("");
  EXPECT_EQ(mainWindow.CaptionText, "Tsumiki for Windows");
}

TEST_F(StatusTextTest, ActivatingAnotherWindowMovesTheText) {
  manager.Links().SetCodeEditor(&editor);
  manager.Links().AddMemoryViewer(&memoryViewer);
  manager.Links().SetActiveWindow(&editor);
  manager.Links().SetStatusText("x");
  EXPECT_EQ(editor.Status, "x");
  EXPECT_EQ(mainWindow.CaptionText, "Tsumiki for Windows");

  manager.Links().SetActiveWindow(&memoryViewer);
  EXPECT_EQ(editor.Status, "");
  EXPECT_EQ(memoryViewer.Status, "x");
  EXPECT_EQ(manager.Links().GetStatusText(), "x");

  // With no active window left, the text returns to the caption and gains its dashes there.
  manager.Links().SetActiveWindow(nullptr);
  EXPECT_EQ(memoryViewer.Status, "");
  EXPECT_EQ(mainWindow.CaptionText, "－ x －");
}

TEST_F(StatusTextTest, TheFirstActivationTakesTheWholeCaptionAlong) {
  manager.Links().SetStatusText("abc");
  manager.Links().SetCodeViewer(&viewer);
  manager.Links().SetActiveWindow(&viewer);
  // The text was framed when it was set, and activation hands it over as it stands, dashes
  // included.
  EXPECT_EQ(viewer.Status, "－ abc －");
  EXPECT_EQ(mainWindow.CaptionText, "Tsumiki for Windows");
}

TEST_F(StatusTextTest, AMinimizedActiveWindowAlsoShowsTheTextInTheCaption) {
  manager.Links().SetCodeEditor(&editor);
  manager.Links().SetActiveWindow(&editor);
  editor.Minimized = true;
  manager.Links().SetStatusText("busy");
  EXPECT_EQ(editor.Status, "busy");
  EXPECT_EQ(mainWindow.CaptionText, "－ busy －");
}

TEST_F(StatusTextTest, AnActiveWindowThatGoesAwayIsForgotten) {
  manager.Links().SetCodeEditor(&editor);
  manager.Links().SetActiveWindow(&editor);
  // The links must drop the active pointer here too, or the next text would go to a window that
  // has been taken away.
  manager.Links().SetCodeEditor(nullptr);
  EXPECT_EQ(manager.Links().ActiveWindow(), nullptr);
  const std::string before = editor.Status;
  manager.Links().SetStatusText("after");
  EXPECT_EQ(editor.Status, before);
  EXPECT_EQ(mainWindow.CaptionText, "－ after －");

  const int index = manager.Links().AddMemoryViewer(&memoryViewer);
  manager.Links().SetActiveWindow(&memoryViewer);
  manager.Links().RemoveMemoryViewer(index);
  EXPECT_EQ(manager.Links().ActiveWindow(), nullptr);
}

TEST_F(StatusTextTest, TheElapsedTimeCountsWholeSecondsSinceTheRunBegan) {
  clockTime = std::chrono::steady_clock::time_point(std::chrono::hours(1));
  manager.SetRunState(TRunState::rsRun);
  EXPECT_TRUE(mainWindow.TimerRunning);
  *clockTime += std::chrono::milliseconds(2999);
  // 2999 ms show as 2 seconds: the fraction is cut off, not rounded.
  manager.ShowElapsedTime();
  EXPECT_EQ(mainWindow.CaptionText, "－ 実行中..... 2秒経過 －");
  // Entering fast run starts the count again from zero.
  manager.SetRunState(TRunState::rsFastRun);
  *clockTime += std::chrono::milliseconds(1000);
  // Without the restart the count would be 3999 ms, shown as 3.
  manager.ShowElapsedTime();
  EXPECT_EQ(mainWindow.CaptionText, "－ 実行中..... 1秒経過 －");
  EXPECT_EQ(mainWindow.TimerStarts, 2);
  manager.SetRunState(TRunState::rsPaused);
  EXPECT_FALSE(mainWindow.TimerRunning);
  EXPECT_EQ(mainWindow.CaptionText, "Tsumiki for Windows");
}

}  // namespace

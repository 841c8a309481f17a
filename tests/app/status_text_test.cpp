#include <gtest/gtest.h>

#include "tests/app/manager_fixture.h"

namespace {

class StatusTextTest : public ManagerTest {
 protected:
  StatusTextTest() { manager.SetMainWindow(&mainWindow); }
  TRecordingMemoryViewer memoryViewer;
};

TEST_F(StatusTextTest, WithoutAnActiveWindowTheTextFramesTheMainCaption) {
  manager.SetStatusText("abc");
  EXPECT_EQ(mainWindow.CaptionText, "－ abc －");
  EXPECT_EQ(manager.GetStatusText(), "－ abc －");
  manager.SetStatusText("");
  EXPECT_EQ(mainWindow.CaptionText, "Tsumiki for Windows");
}

TEST_F(StatusTextTest, ActivatingAnotherWindowMovesTheText) {
  manager.SetCodeEditor(&editor);
  manager.AddMemoryViewer(&memoryViewer);
  manager.SetActiveWindow(&editor);
  manager.SetStatusText("x");
  EXPECT_EQ(editor.Status, "x");
  EXPECT_EQ(mainWindow.CaptionText, "Tsumiki for Windows");

  manager.SetActiveWindow(&memoryViewer);
  EXPECT_EQ(editor.Status, "");
  EXPECT_EQ(memoryViewer.Status, "x");
  EXPECT_EQ(manager.GetStatusText(), "x");

  manager.SetActiveWindow(nullptr);
  EXPECT_EQ(memoryViewer.Status, "");
  EXPECT_EQ(mainWindow.CaptionText, "－ x －");
}

TEST_F(StatusTextTest, TheFirstActivationTakesTheWholeCaptionAlong) {
  manager.SetStatusText("abc");
  manager.SetCodeViewer(&viewer);
  manager.SetActiveWindow(&viewer);
  EXPECT_EQ(viewer.Status, "－ abc －");
  EXPECT_EQ(mainWindow.CaptionText, "Tsumiki for Windows");
}

TEST_F(StatusTextTest, AMinimizedActiveWindowAlsoShowsTheTextInTheCaption) {
  manager.SetCodeEditor(&editor);
  manager.SetActiveWindow(&editor);
  editor.Minimized = true;
  manager.SetStatusText("busy");
  EXPECT_EQ(editor.Status, "busy");
  EXPECT_EQ(mainWindow.CaptionText, "－ busy －");
}

TEST_F(StatusTextTest, AnActiveWindowThatGoesAwayIsForgotten) {
  manager.SetCodeEditor(&editor);
  manager.SetActiveWindow(&editor);
  manager.SetCodeEditor(nullptr);
  EXPECT_EQ(manager.ActiveWindow(), nullptr);
  const std::string before = editor.Status;
  manager.SetStatusText("after");
  EXPECT_EQ(editor.Status, before);
  EXPECT_EQ(mainWindow.CaptionText, "－ after －");

  const int index = manager.AddMemoryViewer(&memoryViewer);
  manager.SetActiveWindow(&memoryViewer);
  manager.RemoveMemoryViewer(index);
  EXPECT_EQ(manager.ActiveWindow(), nullptr);
}

TEST_F(StatusTextTest, TheElapsedTimeCountsWholeSecondsSinceTheRunBegan) {
  auto now = std::chrono::steady_clock::time_point(std::chrono::hours(1));
  manager.SetClock([&] { return now; });
  manager.SetRunState(TRunState::rsRun);
  EXPECT_TRUE(mainWindow.TimerRunning);
  now += std::chrono::milliseconds(2999);
  manager.ShowElapsedTime();
  EXPECT_EQ(mainWindow.CaptionText, "－ 実行中..... 2秒経過 －");
  // Entering fast run starts the count again from zero.
  manager.SetRunState(TRunState::rsFastRun);
  now += std::chrono::milliseconds(1000);
  manager.ShowElapsedTime();
  EXPECT_EQ(mainWindow.CaptionText, "－ 実行中..... 1秒経過 －");
  EXPECT_EQ(mainWindow.TimerStarts, 2);
  manager.SetRunState(TRunState::rsPaused);
  EXPECT_FALSE(mainWindow.TimerRunning);
  EXPECT_EQ(mainWindow.CaptionText, "Tsumiki for Windows");
}

}  // namespace

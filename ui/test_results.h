#pragma once

#include <QWidget>
#include <functional>

#include "app/exercise_suite.h"

class QLabel;
class QTableWidget;
class TCaseCommands;
class TPrompts;
class TSettings;
class TSourceDocument;
class TWindowLinks;

// What the results window and its command work on: the source whose cases run, the window links
// (the editor's text, the code viewer, the status text), the settings file that records the
// exercises passed (null without one), and the command that prepares a case for a replay.
struct TTestCaseFaces {
  const TSourceDocument& Source;
  TWindowLinks& Links;
  TSettings* Settings;
  TCaseCommands& Cases;
};

// The results of the open source's cases: a summary line and one row per case with its verdict
// and, for a case that did not pass, the first place that differs with the expected and the
// actual value side by side. A double click on a row that did not pass prepares that case for
// the run commands of the normal windows (TCaseCommands::PrepareCase), stopped before the first
// instruction; when its run ends the status tells the case's verdict. A child window of the main
// window, so that it goes before the manager whose faces it works on.
class TForm_TestResults : public QWidget {
  Q_OBJECT
 public:
  TForm_TestResults(TTestCaseFaces faces, QWidget* parent);

  static constexpr const char* kObjectName = "TForm_TestResults";
  static constexpr int kHelpContext = 30001;
  enum TColumn { kCaseColumn, kVerdictColumn, kWhereColumn, kExpectedColumn, kActualColumn };

  // Shows the results (the window keeps them for its replays).
  void ShowSuite(TExerciseSuite suite);

  QLabel* Summary() const { return summary_; }
  QTableWidget* Table() const { return table_; }

 private:
  void Replay(int row);

  TTestCaseFaces faces_;
  TExerciseSuite suite_;
  QLabel* summary_;
  QTableWidget* table_;
};

// The 実行 menu's command: runs the cases of the open source and shows them in the main
// window's result window (made on first use), or tells through the prompts why nothing ran.
// The cases run on another thread, so that the environment answers meanwhile (a case may run
// for hundreds of millions of instructions); the command returns at once, the results window
// opens when they are done and `finished` is called then. While they run the command does
// nothing; if the main window goes first, the cases are cancelled, its end waits until they
// have stopped (within a time slice), and the results are dropped.
void RunTestCasesCommand(TTestCaseFaces faces, TPrompts& prompts, QWidget* mainWindow,
                         std::function<void()> finished = {});
// Whether the cases the command started for the main window are still running.
bool TestCasesRunning(const QWidget* mainWindow);
// Asks the cases the command started for the main window to stop (as its closing does); their
// results are dropped.
void CancelTestCases(const QWidget* mainWindow);

/*
 * Turns the calls that the manager makes on its prompts, views, window factory and event pump into
 * data a test can compare afterwards. A prompt logs the call before it looks for an answer, so an
 * unanswered question leaves its trace too. Answers are taken from the front of their queues, in
 * the order the test filled them. Control also flows back: the editor reports an opened file to
 * the manager, and the pump runs test actions while a run is in progress.
 */
#include "tests/app/recording_views.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/source_file.h"

void TScriptedPrompts::Information(const std::string& text) {
  Log.push_back("information: " + text);
}

bool TScriptedPrompts::WarningYesNo(const std::string& text) {
  Log.push_back("warning: " + text);
  // ADD_FAILURE marks the test as failed but lets it go on, so the refusing answer is still
  // returned.
  if (WarningAnswers.empty()) {
    ADD_FAILURE() << "unscripted warning: " << text;
    return false;
  }
  const bool answer = WarningAnswers.front();
  WarningAnswers.pop_front();
  return answer;
}

void TScriptedPrompts::Error(const std::string& text, int helpContext) {
  Log.push_back("error " + std::to_string(helpContext) + ": " + text);
}

TConfirmAnswer TScriptedPrompts::Confirm(const std::string& text) {
  Log.push_back("confirm: " + text);
  if (ConfirmAnswers.empty()) {
    ADD_FAILURE() << "unscripted confirmation: " << text;
    return TConfirmAnswer::Cancel;
  }
  const TConfirmAnswer answer = ConfirmAnswers.front();
  ConfirmAnswers.pop_front();
  return answer;
}

void TScriptedPrompts::MessageBox(const std::string& title, const std::string& text,
                                  TMessageIcon icon) {
  Log.push_back("message [" + title + "]" + (icon == TMessageIcon::Error ? " error" : "") + ": " +
                text);
}

std::string TScriptedPrompts::ReadInputLine() {
  Log.push_back("input");
  // Unlike the two questions above, an empty queue is allowed here and gives an empty line.
  if (InputLines.empty()) return {};
  std::string line = InputLines.front();
  InputLines.pop_front();
  return line;
}

TPortBits TScriptedPrompts::PortInput(int portNumber, const TPortBits& bits) {
  Log.push_back("port input " + std::to_string(portNumber));
  // Without a scripted answer the bits come back unchanged.
  if (PortAnswers.empty()) return bits;
  const TPortBits answer = PortAnswers.front();
  PortAnswers.pop_front();
  return answer;
}

void TScriptedPrompts::PortOutput(int portNumber, const TPortBits&) {
  Log.push_back("port output " + std::to_string(portNumber));
}

int TScriptedPrompts::Count(const std::string& line) const {
  // Whole lines are compared, so the caller includes the prefix, as in "information: ...".
  return static_cast<int>(std::ranges::count(Log, line));
}

void TRecordingCodeViewer::ShowListing(const std::string& caption) {
  Caption = caption;
  Rows.clear();
  Breakpoints.clear();
}

void TRecordingCodeViewer::MarkLine(int row) {
  Marks.push_back(row);
  // Row 0 stands for no line: it is recorded but leaves the cursor where it was.
  if (row != 0) Cursor = row;
}

void TRecordingCodeViewer::BringLineIntoView(int row) {
  BroughtIntoView.push_back(row);
  MarkLine(row);
}

void TRecordingCodeViewer::SetBreakpointFlag(int row, bool flag) {
  // Rows count from 1, so with 9 rows both 0 and 10 are ignored.
  if (row < 1 || row > static_cast<int>(Rows.size())) return;
  if (flag) {
    Breakpoints.insert(row);
  } else {
    Breakpoints.erase(row);
  }
}

void TRecordingEditor::OpenFile(const std::string& fileName) {
  OpenedFiles.push_back(fileName);
  // The text is replaced before the manager is told, so that Lines() already gives the new file
  // during that call. An empty name reads no file.
  Text = fileName.empty() ? TSourceLines{} : ReadSourceFile(fileName).Lines;
  manager_->SourceFileOpened(fileName);
}

void TRecordingMemoryViewer::ShowChanges(const TViewChanges& changes) {
  TShowing showing;
  // Bit k of a row's mask stands for address row * 16 + k, so bit 3 of row 2 gives 35.
  for (int row = 0; row < TViewChanges::kRows; ++row) {
    for (int k = 0; k < 16; ++k)
      if ((changes.RowWords(row) >> k & 1) != 0) showing.Words.push_back(row * 16 + k);
  }
  for (int number = 0; number < kRegisterCount; ++number)
    if (changes.RegisterPending(number)) showing.Registers.push_back(number);
  Showings.push_back(showing);
}

bool TRecordingOutput::AppendLine(const std::string& text) {
  // An empty Room means no limit. With Room at 1, one line is taken and the next is refused
  // without being stored.
  if (Room && *Room <= 0) return false;
  if (Room) --*Room;
  Lines.push_back(text);
  return true;
}

void TRecordingInterruptPanel::MaskChanged(int line, int flag) {
  Log.push_back("mask " + std::to_string(line) + "=" + std::to_string(flag));
}

void TRecordingInterruptPanel::RequestChanged(int line, int flag) {
  Log.push_back("request " + std::to_string(line) + "=" + std::to_string(flag));
}

void TRecordingMainWindow::StartElapsedTimer(int periodMilliseconds) {
  EXPECT_EQ(periodMilliseconds, 1000);
  TimerRunning = true;
  ++TimerStarts;
}

TOutputView* TRecordingFactory::CreateOutputWindow() {
  if (!MakesOutputWindows) return nullptr;
  // The vector owns the window through a unique_ptr, so the returned pointer stays valid when the
  // vector grows.
  return OutputWindows.emplace_back(std::make_unique<TRecordingOutput>()).get();
}

TCodeViewerView* TRecordingFactory::CreateCodeViewer() {
  if (!MakesCodeViewers) return nullptr;
  return CodeViewers.emplace_back(std::make_unique<TRecordingCodeViewer>()).get();
}

TRegisterView* TRecordingFactory::CreateRegisterWindow() {
  if (!MakesRegisterWindows) return nullptr;
  return RegisterWindows.emplace_back(std::make_unique<TRecordingRegisterWindow>(*manager_)).get();
}

TCodeEditorView* TRecordingFactory::CreateCodeEditor() {
  if (!MakesCodeEditors) return nullptr;
  return CodeEditors.emplace_back(std::make_unique<TRecordingEditor>(*manager_)).get();
}

void TScriptedPump::ProcessEvents() {
  ++Passes;
  // Passes count from 1 and go on over several runs. Actions of the same pass run in the order
  // they were added.
  const auto [first, last] = Actions.equal_range(Passes);
  for (auto it = first; it != last; ++it) it->second();
}

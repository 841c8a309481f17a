#pragma once

// Doubles for the manager's views, prompts, window factory and event pump: each records what it
// was asked and answers from a script.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/app_manager.h"
#include "app/error_selection.h"

// The prompts log every call as one line: "information: ...", "warning: ...",
// "error 23090: ...", "confirm: ...", "message [title] error: ...", "beep", "input",
// "port input 200", "port output 200". Unscripted questions fail the test.
class TScriptedPrompts : public TPrompts {
 public:
  std::vector<std::string> Log;
  std::deque<bool> WarningAnswers;
  std::deque<TConfirmAnswer> ConfirmAnswers;
  std::deque<std::string> InputLines;
  std::deque<TPortBits> PortAnswers;
  std::deque<std::optional<std::string>> TextAnswers;

  void Information(const std::string& text) override;
  bool WarningYesNo(const std::string& text) override;
  void Error(const std::string& text, int helpContext) override;
  TConfirmAnswer Confirm(const std::string& text) override;
  void MessageBox(const std::string& title, const std::string& text, TMessageIcon icon) override;
  void Beep() override { Log.push_back("beep"); }
  std::string ReadInputLine() override;
  TPortBits PortInput(int portNumber, const TPortBits& bits) override;
  void PortOutput(int portNumber, const TPortBits& bits) override;
  // Logs "text TITLE [TEXT]" and answers from TextAnswers (then cancels).
  std::optional<std::string> AskText(const std::string& title, const std::string&,
                                     const std::string& text, int) override {
    Log.push_back("text " + title + " [" + text + "]");
    if (TextAnswers.empty()) return std::nullopt;
    std::optional<std::string> answer = TextAnswers.front();
    TextAnswers.pop_front();
    return answer;
  }

  int Count(const std::string& line) const;
};

// The status panel and the minimized flag of a window with a status panel.
template <class TView>
class TStatusDouble : public TView {
 public:
  std::string Status;
  bool Minimized = false;
  bool IsMinimized() const override { return Minimized; }
  std::string StatusText() const override { return Status; }
  void SetStatusText(const std::string& text) override { Status = text; }
};

class TRecordingCodeViewer : public TStatusDouble<TCodeViewerView> {
 public:
  std::string Caption;
  std::vector<TListingRow> Rows;
  int Cursor = 0;
  std::vector<int> Marks;
  std::vector<int> BroughtIntoView;
  std::vector<std::string> RunModeTexts;
  int PopupAttachments = 0;
  std::set<int> Breakpoints;

  void ShowListing(const std::string& caption) override;
  void AddListingRow(const TListingRow& row) override { Rows.push_back(row); }
  void MarkLine(int row) override;
  void BringLineIntoView(int row) override;
  int CursorLine() const override { return Cursor; }
  void SetRunModeText(const std::string& text) override { RunModeTexts.push_back(text); }
  void AttachPopupMenu() override { ++PopupAttachments; }
  bool BreakpointFlag(int row) const override { return Breakpoints.contains(row); }
  void SetBreakpointFlag(int row, bool flag) override;
  void SetBreakpointCondition(int row, const std::string& text) override {
    Conditions[row] = text;
  }
  std::map<int, std::string> Conditions;
};

class TRecordingEditor : public TStatusDouble<TCodeEditorView> {
 public:
  explicit TRecordingEditor(TAppManager& manager) : manager_(&manager) {}

  TSourceLines Text;
  std::optional<TTextSelection> Selection;
  int Focused = 0;
  std::vector<std::string> OpenedFiles;
  std::string EditModeText;
  std::optional<TUnconvertibleCharacter> Unconvertible;  // what the text holds that cp932 lacks

  TSourceLines Lines() const override { return Text; }
  std::optional<TUnconvertibleCharacter> FirstUnconvertible() const override {
    return Unconvertible;
  }
  void SetSelection(int start, int length) override { Selection = TTextSelection{start, length}; }
  void SetFocus() override { ++Focused; }
  // Loads the file as the real editor does and tells the manager.
  void OpenFile(const std::string& fileName) override;
  void SetEditModeText(const std::string& text) override { EditModeText = text; }

 private:
  TAppManager* manager_;
};

// Records the changes it is shown: the addresses of the written words in address order and the
// registers, per showing.
class TRecordingMemoryViewer : public TStatusDouble<TMemoryViewerView> {
 public:
  struct TShowing {
    std::vector<TWord> Words;
    std::vector<int> Registers;
    bool operator==(const TShowing&) const = default;
  };
  std::vector<TShowing> Showings;
  int Redraws = 0;
  bool Hidden = false;
  int Rebuilds = 0;

  void ShowChanges(const TViewChanges& changes) override;
  void Redraw() override { ++Redraws; }
  void Hide() override { Hidden = true; }
  void ShowAndRebuild() override {
    Hidden = false;
    ++Rebuilds;
  }
};

class TRecordingRegisterWindow : public TRegisterView {
 public:
  explicit TRecordingRegisterWindow(TAppManager& manager) : manager_(&manager) {}

  std::map<int, std::string> Texts;
  bool Closed = false;

  bool IsMinimized() const override { return false; }
  void SetRegisterText(int row, const std::string& text) override { Texts[row] = text; }
  // Closing destroys the real window, whose destruction empties the manager's link.
  void Close() override {
    Closed = true;
    manager_->Links().SetRegisterWindow(nullptr);
  }

 private:
  TAppManager* manager_;
};

class TRecordingOutput : public TOutputView {
 public:
  std::vector<std::string> Lines;
  // Lines the window can still take; none left makes AppendLine fail.
  std::optional<int> Room;

  bool IsMinimized() const override { return false; }
  bool AppendLine(const std::string& text) override;
  void Clear() override { Lines.clear(); }
  void RemoveLastLine() override {
    if (!Lines.empty()) Lines.pop_back();
  }
};

class TRecordingInterruptPanel : public TInterruptPanelView {
 public:
  std::optional<bool> LampsEnabled;
  std::vector<std::string> Log;  // "mask 3=1", "request 2=0"

  bool IsMinimized() const override { return false; }
  void SetLampsEnabled(bool enabled) override { LampsEnabled = enabled; }
  void MaskChanged(int line, int flag) override;
  void RequestChanged(int line, int flag) override;
};

class TRecordingMainWindow : public TMainWindowView {
 public:
  std::string CaptionText = "Tsumiki for Windows";
  bool Minimized = false;
  bool StopEnabled = false;
  int RunCommandEnablings = 0;
  bool ViewerCommandsEnabled = true;
  std::optional<bool> InterruptButtonEnabled;
  bool TimerRunning = false;
  int TimerStarts = 0;

  bool IsMinimized() const override { return Minimized; }
  std::string Caption() const override { return CaptionText; }
  void SetCaption(const std::string& caption) override { CaptionText = caption; }
  bool StopCommandEnabled() const override { return StopEnabled; }
  void EnableRunCommands() override {
    StopEnabled = true;
    ++RunCommandEnablings;
  }
  void SetViewerCommandsEnabled(bool enabled) override { ViewerCommandsEnabled = enabled; }
  void SetInterruptButtonEnabled(bool enabled) override { InterruptButtonEnabled = enabled; }
  void StartElapsedTimer(int periodMilliseconds) override;
  void StopElapsedTimer() override { TimerRunning = false; }
};

// Creates recording windows, owns them, and counts what it made. A kind switched off returns
// null, as a front end without that window does.
class TRecordingFactory : public TWindowFactory {
 public:
  explicit TRecordingFactory(TAppManager& manager) : manager_(&manager) {}

  bool MakesOutputWindows = true;
  bool MakesCodeViewers = true;
  bool MakesRegisterWindows = true;
  bool MakesCodeEditors = true;
  std::vector<std::unique_ptr<TRecordingOutput>> OutputWindows;
  std::vector<std::unique_ptr<TRecordingCodeViewer>> CodeViewers;
  std::vector<std::unique_ptr<TRecordingRegisterWindow>> RegisterWindows;
  std::vector<std::unique_ptr<TRecordingEditor>> CodeEditors;

  TOutputView* CreateOutputWindow() override;
  TCodeViewerView* CreateCodeViewer() override;
  TRegisterView* CreateRegisterWindow() override;
  TCodeEditorView* CreateCodeEditor() override;

 private:
  TAppManager* manager_;
};

// Runs scripted actions at given event passes (pass 1 comes after the first instruction when
// the manager's event slice is zero).
class TScriptedPump : public TEventPump {
 public:
  int Passes = 0;
  std::multimap<int, std::function<void()>> Actions;

  void At(int pass, std::function<void()> action) { Actions.emplace(pass, std::move(action)); }
  void ProcessEvents() override;
};

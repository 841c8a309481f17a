#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/event_pump.h"
#include "app/event_slice.h"
#include "app/manager_settings.h"
#include "app/prompts.h"
#include "app/run_result.h"
#include "app/run_state.h"
#include "app/settings.h"
#include "app/settings_location.h"
#include "app/views.h"
#include "app/window_factory.h"
#include "assembler/listing_model.h"
#include "machine/comet_machine.h"
#include "machine/machine_host.h"

// The application manager: owns the COMET machine and is its host, holds the run state, the
// edit state, the settings and the current listing, and links every open window. It works with
// any set of windows, none included; every link and every front-end service may be null.
class TAppManager : public TMachineHost, public TListingHost {
 public:
  // Reads the settings from the file; std::nullopt means no settings file at all (defaults are
  // used and nothing is written).
  explicit TAppManager(std::optional<std::filesystem::path> settingsFile = DefaultSettingsFile());
  // Writes the settings back.
  ~TAppManager() override;
  TAppManager(const TAppManager&) = delete;
  TAppManager& operator=(const TAppManager&) = delete;

  // --- Front-end services ---
  void SetPrompts(TPrompts* prompts) { prompts_ = prompts; }
  void SetWindowFactory(TWindowFactory* factory) { windowFactory_ = factory; }
  void SetEventPump(TEventPump* pump) { eventPump_ = pump; }
  // How long the loop runs between two event passes; zero gives a pass after every instruction.
  void SetEventSlice(std::chrono::nanoseconds slice) { eventSlice_ = slice; }
  static constexpr std::chrono::milliseconds kDefaultEventSlice{5};
  void SetClock(TClock clock) { clock_ = std::move(clock); }
  void SetRunObserver(TRunObserver* observer) { runObserver_ = observer; }
  // The most instructions one execution loop may run; none by default.
  void SetStepLimit(std::uint64_t steps) { stepLimit_ = steps; }
  static constexpr std::uint64_t kNoStepLimit = std::numeric_limits<std::uint64_t>::max();
  // Set when the main window closes: a running loop then ends after its instruction.
  void SetShuttingDown(bool shuttingDown) { shuttingDown_ = shuttingDown; }
  bool ShuttingDown() const { return shuttingDown_; }

  // The settings file, for the keys of the windows; null without one.
  TSettings* Settings() { return settings_.get(); }

  // --- State ---
  TRunState GetRunState() const { return runState_; }
  TEditState GetEditState() const { return editState_; }
  void SetEditState(TEditState state);
  bool ExtendedMode() const { return extendedMode_; }
  void SetExtendedMode(bool extended);
  TWord StartAddress() const { return startAddress_; }
  void SetStartAddress(TWord address) { startAddress_ = address; }
  TWord EntryAddress() const { return entryAddress_; }
  void SetEntryAddress(TWord address) { entryAddress_ = address; }
  const std::string& FileName() const { return fileName_; }
  void SetFileName(std::string fileName) { fileName_ = std::move(fileName); }
  int ErrorPosition() const { return errorPosition_; }
  void SetErrorPosition(int position) { errorPosition_ = position; }
  int LastListingLine() const { return listing_.LastListingLine; }
  TColor TextColor(int pair) const { return textColor_.at(pair); }
  void SetTextColor(int pair, TColor color) { textColor_.at(pair) = color; }
  TColor BackColor(int pair) const { return backColor_.at(pair); }
  void SetBackColor(int pair, TColor color) { backColor_.at(pair) = color; }
  bool RegisterWindowWasOpen() const { return registerWindowWasOpen_; }

  TCometMachine& Machine() { return machine_; }
  const TCometMachine& Machine() const { return machine_; }

  // The listing that the code viewer shows and LineMap describes: records, source lines, map.
  const TListingModel& Listing() const { return listing_; }
  // The last Assemble command's source lines, line records and first error, whether it
  // succeeded or not.
  const TSourceLines& SourceLines() const { return sourceLines_; }
  const std::vector<TAsmLineRecord>& ListingRecords() const { return listingRecords_; }
  const TAsmError& LastAsmError() const { return lastAsmError_; }

  // --- Window links (each window sets its link when created and empties it when destroyed;
  // emptying a link also forgets the window as the active one) ---
  TMainWindowView* MainWindow() const { return mainWindow_; }
  void SetMainWindow(TMainWindowView* window) { Relink(mainWindow_, window); }
  TCodeEditorView* CodeEditor() const { return codeEditor_; }
  void SetCodeEditor(TCodeEditorView* window) { Relink(codeEditor_, window); }
  TCodeViewerView* CodeViewer() const { return codeViewer_; }
  void SetCodeViewer(TCodeViewerView* window) { Relink(codeViewer_, window); }
  TRegisterView* RegisterWindow() const { return registerWindow_; }
  void SetRegisterWindow(TRegisterView* window) {
    Relink(registerWindow_, window);
    UpdateNotificationWants();
  }
  TWindowView* InputDialog() const { return inputDialog_; }
  void SetInputDialog(TWindowView* window) { Relink(inputDialog_, window); }
  TOutputView* OutputWindow() const { return outputWindow_; }
  void SetOutputWindow(TOutputView* window) { Relink(outputWindow_, window); }
  TInterruptPanelView* InterruptPanel() const { return interruptPanel_; }
  void SetInterruptPanel(TInterruptPanelView* window) { Relink(interruptPanel_, window); }
  TWindowView* PortPanel() const { return portPanel_; }
  void SetPortPanel(TWindowView* window) { Relink(portPanel_, window); }
  // A new memory viewer takes the next index; indexes are never reused.
  int AddMemoryViewer(TMemoryViewerView* viewer);
  // A destroyed viewer empties its entry (also while a fast run keeps it hidden).
  void RemoveMemoryViewer(int index);
  const std::vector<TMemoryViewerView*>& MemoryViewers() const { return memoryViewers_; }

  // --- Status text ---
  std::string GetStatusText() const;
  void SetStatusText(const std::string& text);
  TWindowView* ActiveWindow() const { return activeWindow_; }
  void SetActiveWindow(TWindowView* window);
  // The elapsed-time timer's tick: the whole seconds since the run began, as status text.
  void ShowElapsedTime();

  // --- The machine's host ---
  void NotifyStore(TWord address, TWord value) override;
  void NotifyRegister(int number) override;
  void NotifyMask(int line, int flag) override;
  void NotifyRequest(int line, int flag) override;
  std::string ReadConsoleLine() override;
  void WriteConsoleLine(const std::string& text) override;
  TPortBits InputPort(int portNumber, const TPortBits& bits) override;
  void OutputPort(int portNumber, const TPortBits& bits) override;
  void EndRun() override;
  // Announces all seven registers (NotifyRegister 0 to 6).
  void RefreshRegisters();

  // --- Run control ---
  void SetRunState(TRunState state);
  // Every run command goes through here (Assemble from the menu is rsReady, Stop rsEnded).
  // During a run a command only sets the state, and the loop reacts after its instruction:
  // trace, pause and stop end it as usual, and a command that leaves no run in progress
  // (Assemble, Reset, the initial state) ends it too, keeping the state that command set.
  void RunCommand(TRunState command);
  // The standard reset to the entry address; leaves the state ready.
  void ResetProgram() override;
  // The Reset command of the Run menu: the extended reset in extended mode.
  void ResetCommand();
  // The code viewer row of the instruction that begins at the address, 0 if none.
  int LineOfAddress(TWord address) const {
    if (address >= listing_.LineMap.size()) return 0;
    const int entry = listing_.LineMap[address];
    return entry > listing_.LastListingLine + 1 ? 0 : entry;
  }
  // Only lines that hold a machine instruction take a flag, and only while a code viewer exists.
  void SetBreakpoint(int line, bool flag);
  bool IsBreakpoint(int line) const {
    return line != 0 && breakpointsSet_ > 0 && codeViewer_ && codeViewer_->BreakpointFlag(line);
  }
  // The code viewer's breakpoint command: toggles the flag of its cursor line.
  void BreakpointCommand();
  const TRunResult& LastRunResult() const { return lastRunResult_; }

  // --- Assemble command ---
  // Assembles the editor's text (or the source file), loads the program and reports the
  // result; true on success.
  bool Assemble();
  // The code editor has loaded (or saved) the file: records the name and sets the run state
  // and the edit state. A run in progress ends.
  void SourceFileOpened(const std::string& fileName);

  // --- The listing build's host ---
  TListingSink* ListingSink() override;
  void ClearConsoleOutput() override;

 private:
  template <typename TView>
  void Relink(TView*& link, TView* window) {
    if (!window && link && activeWindow_ == link) activeWindow_ = nullptr;
    link = window;
  }

  // Tells the machine whether any window follows stores and register writes, so that a fast
  // run (viewers hidden, register window closed) pays no call per write.
  void UpdateNotificationWants();
  void RunLoop();
  TStopReason ExecuteUntilStop(int cursorLine, std::uint64_t& steps);
  bool StoppedAfterInstruction(int cursorLine, TStopReason& reason) const;
  bool StoppedByState(TStopReason& reason) const;
  void HideViewersForFastRun();
  void RestoreViewersAfterFastRun();
  void StartElapsedTime();
  void StopElapsedTime();
  std::optional<TSourceLines> TakeSource();
  void ShowAssembleError(const TAsmError& error);
  TManagerSettings CurrentSettings() const;
  void ApplySettings(const TManagerSettings& settings);

  // The fields, in the order the rest of the system knows them.
  TRunState runState_ = TRunState::rsInitial;
  TEditState editState_ = TEditState::esInitial;
  bool extendedMode_ = false;
  TWord startAddress_ = 0;
  TListingModel listing_;  // LineMap and LastListingLine with the records and lines they map
  TWindowView* activeWindow_ = nullptr;
  bool registerWindowWasOpen_ = false;
  std::vector<TMemoryViewerView*> savedMemoryViewers_;
  TMainWindowView* mainWindow_ = nullptr;
  TCodeEditorView* codeEditor_ = nullptr;
  TCodeViewerView* codeViewer_ = nullptr;
  std::vector<TMemoryViewerView*> memoryViewers_;
  TRegisterView* registerWindow_ = nullptr;
  TWindowView* inputDialog_ = nullptr;
  TOutputView* outputWindow_ = nullptr;
  TInterruptPanelView* interruptPanel_ = nullptr;
  TWindowView* portPanel_ = nullptr;
  TCometMachine machine_;
  TWord entryAddress_ = 0;
  std::string fileName_;
  int errorPosition_ = 0;
  TColorTable backColor_ = TManagerSettings().BackColor;
  TColorTable textColor_ = TManagerSettings().TextColor;

  // The last Assemble command's input and output.
  TSourceLines sourceLines_;
  std::vector<TAsmLineRecord> listingRecords_;
  TAsmError lastAsmError_;

  // Front-end services and run-loop settings.
  std::unique_ptr<TSettings> settings_;
  TPrompts* prompts_ = nullptr;
  TWindowFactory* windowFactory_ = nullptr;
  TEventPump* eventPump_ = nullptr;
  TRunObserver* runObserver_ = nullptr;
  std::chrono::nanoseconds eventSlice_ = kDefaultEventSlice;
  TClock clock_ = [] { return std::chrono::steady_clock::now(); };
  std::uint64_t stepLimit_ = kNoStepLimit;
  bool shuttingDown_ = false;
  std::chrono::steady_clock::time_point startTick_;
  TRunResult lastRunResult_;
  // How many rows carry a breakpoint flag. The flags live with the code viewer's rows; the count
  // lets the execution loop skip asking the viewer after every instruction while none is set.
  // Every flag goes through SetBreakpoint, and every listing build clears them all.
  int breakpointsSet_ = 0;
};

#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/breakpoint_condition.h"
#include "app/event_pump.h"
#include "app/event_slice.h"
#include "app/manager_settings.h"
#include "app/options.h"
#include "app/prompts.h"
#include "app/run_control.h"
#include "app/run_pacer.h"
#include "app/run_result.h"
#include "app/run_state.h"
#include "app/settings.h"
#include "app/settings_location.h"
#include "app/source_document.h"
#include "app/views.h"
#include "app/window_factory.h"
#include "app/window_links.h"
#include "assembler/listing_model.h"
#include "machine/comet_machine.h"
#include "machine/machine_host.h"

// The words First to Last of a data watchpoint, wrapping past #FFFF when Last < First.
struct TWatchRange {
  TWord First = 0;
  TWord Last = 0;
  friend bool operator==(const TWatchRange&, const TWatchRange&) = default;
};

class TCaseSession;
struct TCaseResult;
struct TExerciseCase;
struct TExerciseFile;

// The application manager: owns the COMET machine and is its host, holds the run state, the
// edit state, the settings and the current listing, and links every open window (TWindowLinks).
// It works with any set of windows, none included; every link and every front-end service may
// be null. The windows other than the main window reach it through its narrower faces: the
// links, the settings file, run control (TRunControl), the source (TSourceDocument) and the
// options (TOptions).
class TAppManager final : public TMachineHost,
                          public TListingHost,
                          public TRunControl,
                          public TSourceDocument,
                          public TOptions {
 public:
  // Reads the settings from the file; std::nullopt means no settings file at all (defaults are
  // used and nothing is written).
  explicit TAppManager(std::optional<std::filesystem::path> settingsFile = DefaultSettingsFile());
  // Writes the settings back.
  ~TAppManager() override;
  TAppManager(const TAppManager&) = delete;
  TAppManager& operator=(const TAppManager&) = delete;

  // --- Front-end services and run-loop settings (set here) ---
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
  // Run (not fast run) executes at most this many instructions a second, the code viewer's mark
  // following every one; 0 runs at full speed. It may change during a run.
  void SetRunPace(unsigned instructionsPerSecond) { runPace_ = instructionsPerSecond; }
  unsigned RunPace() const { return runPace_; }
  static constexpr unsigned kMaxRunPace = 1000;
  // Set when the main window closes: a running loop then ends after its instruction.
  void SetShuttingDown(bool shuttingDown) { shuttingDown_ = shuttingDown; }
  bool ShuttingDown() const { return shuttingDown_; }

  // --- Window links, the active window and the status text (window_links.cpp,
  // status_text.cpp) ---
  TWindowLinks& Links() { return links_; }
  const TWindowLinks& Links() const { return links_; }

  // --- Settings and options (app_manager.cpp) ---
  // The settings file, for the keys of the windows; null without one.
  TSettings* Settings() { return settings_.get(); }
  bool ExtendedMode() const override { return extendedMode_; }
  void SetExtendedMode(bool extended) override;
  TWord StartAddress() const override { return startAddress_; }
  void SetStartAddress(TWord address) override { startAddress_ = address; }
  TColor TextColor(int pair) const override { return textColor_.at(pair); }
  void SetTextColor(int pair, TColor color) override { textColor_.at(pair) = color; }
  TColor BackColor(int pair) const override { return backColor_.at(pair); }
  void SetBackColor(int pair, TColor color) override { backColor_.at(pair) = color; }

  // --- The source (source_document.cpp) ---
  const std::string& FileName() const override { return fileName_; }
  void SetFileName(std::string fileName) override { fileName_ = std::move(fileName); }
  TEditState GetEditState() const override { return editState_; }
  void SetEditState(TEditState state) override;
  int ErrorPosition() const override { return errorPosition_; }
  void SetErrorPosition(int position) override { errorPosition_ = position; }
  void SourceFileOpened(const std::string& fileName) override;

  // --- The machine and the listing (read here; the Assemble command replaces them) ---
  TCometMachine& Machine() { return machine_; }
  const TCometMachine& Machine() const { return machine_; }
  TWord EntryAddress() const { return entryAddress_; }
  void SetEntryAddress(TWord address) { entryAddress_ = address; }
  int LastListingLine() const { return listing_.LastListingLine; }
  // The listing that the code viewer shows and LineMap describes: records, source lines, map.
  const TListingModel& Listing() const { return listing_; }
  // The last Assemble command's source lines, line records and first error, whether it
  // succeeded or not.
  const TSourceLines& SourceLines() const { return sourceLines_; }
  const std::vector<TAsmLineRecord>& ListingRecords() const { return listingRecords_; }
  const TAsmError& LastAsmError() const { return lastAsmError_; }
  // The object words that the last Assemble command loaded; empty when it failed.
  const std::vector<TWord>& ObjectCode() const { return objectCode_; }

  // --- The machine's host (host_operations.cpp) ---
  void NotifyStore(TWord address, TWord value) override;
  void NotifyRegister(int number) override;
  void NotifyRegistersWritten(unsigned registers) override;
  void NotifyRegisterFollowed(int followed, TWord value) override;
  void NotifyStoresMarked() override;
  void NotifyMask(int line, int flag) override;
  void NotifyRequest(int line, int flag) override;
  std::string ReadConsoleLine() override;
  void WriteConsoleLine(const std::string& text) override;
  TPortBits InputPort(int portNumber, const TPortBits& bits) override;
  void OutputPort(int portNumber, const TPortBits& bits) override;
  void EndRun() override;
  // Announces all seven registers (NotifyRegister 0 to 6).
  void RefreshRegisters();
  // The register window and the memory viewers show every change since they last did (see
  // TViewChanges). The manager does this whenever a run stops or its state changes and before
  // it asks the user anything for the machine; otherwise the scheduler decides when.
  void ShowChanges();
  // Asked to call ShowChanges after the delay, from the event loop; without one the changes are
  // shown at once. During a run the delay keeps the showings a screen frame apart.
  using TChangesScheduler = std::function<void(std::chrono::milliseconds delay)>;
  void SetChangesScheduler(TChangesScheduler scheduler) {
    changesScheduler_ = std::move(scheduler);
  }
  static constexpr std::chrono::milliseconds kChangesFrame{16};

  // --- Run control (run_control.cpp; the execution loop in run_loop.cpp) ---
  TRunState GetRunState() const { return runState_; }
  void SetRunState(TRunState state);
  void RunCommand(TRunState command) override;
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
  int NextInstructionLine() const override { return LineOfAddress(machine_.GetPC()); }
  // Only lines that hold a machine instruction take a flag, and only while a code viewer exists.
  void SetBreakpoint(int line, bool flag);
  bool IsBreakpoint(int line) const {
    const TCodeViewerView* viewer = links_.CodeViewer();
    return line != 0 && breakpointsSet_ > 0 && viewer && viewer->BreakpointFlag(line);
  }
  void BreakpointCommand() override;
  void BreakpointConditionCommand() override;
  // Gives the line's breakpoint the condition (setting the breakpoint), or takes the condition
  // away for the empty text; returns the parse error, empty on success.
  std::string SetBreakpointCondition(int line, std::string_view text);
  // The condition text of the line's breakpoint, empty without one.
  std::string BreakpointConditionText(int line) const;
  const TRunResult& LastRunResult() const { return lastRunResult_; }
  // Whether the register window was open when the fast run began; it comes back at its end.
  bool RegisterWindowWasOpen() const { return registerWindowWasOpen_; }

  // --- Going back and watching data (step_back.cpp) ---
  // The journal of every instruction, for the step-back commands; on by default. Switching it
  // off (or on) forgets what it held.
  void SetJournalEnabled(bool enabled);
  bool JournalEnabled() const { return machine_.Journal() != nullptr; }
  const TMachineJournal& Journal() const { return journal_; }
  // Undoes the last instruction (or change from outside) while no run is in progress: every
  // window follows, console lines it wrote are taken back and the program is paused there.
  // false when there is nothing to undo: a beep, and StepBackRefusal as the status text.
  bool StepBackCommand();
  // Why no step back can be taken now (a run is going on, recording is off, the history starts
  // here); empty when one can. An ended program's history stays until the next run or assembly:
  // its first step back undoes the reset of the end.
  std::string StepBackRefusal() const;
  // Steps back until PC is at a line with a breakpoint whose condition (if any) holds, or to the
  // journal's start. After the first step it goes on as a run does: the event pump runs once a
  // time slice, the status text counts the steps, and any run command ends it (Pause leaves the
  // program paused there, the others are carried out on the paused program).
  bool BackToBreakpointCommand();
  // The data watchpoints; call WatchpointsChanged after changing them.
  TWatchSet& Watchpoints() { return watch_; }
  void WatchpointsChanged() { machine_.AttachWatchSet(watch_.Empty() ? nullptr : &watch_); }
  // Sets the watchpoints from a text: items separated by commas, each a range (WatchRange)
  // prefixed by "R " for reads, writes otherwise. The empty text clears them. Returns the
  // error, empty on success (then the text is kept for the next dialog).
  std::string SetWatchpoints(std::string_view text);
  // One range of watched words: ADDR or ADDR:ADDR (wrapping past #FFFF when the second comes
  // first), blanks around an address ignored; ADDR is a decimal numeral, hexadecimal digits
  // after "#" or "0x", or a label of the listing (a section's label: its first word). nullopt
  // when an address is neither.
  std::optional<TWatchRange> WatchRange(std::string_view text) const;
  const std::string& WatchpointsText() const { return watchText_; }
  // The Run menu's command: asks for the text until it is accepted or the dialog is cancelled.
  void WatchpointCommand();
  // The help topics of the watchpoints' dialog and of the breakpoint condition's dialog.
  static constexpr int kWatchpointHelpContext = 30020;
  static constexpr int kConditionHelpContext = 30021;
  // The words the last step back restored, in the order the undone entry had written them, for
  // windows that mark changed values.
  const std::vector<TWord>& LastChangedWords() const { return lastChangedWords_; }

  // --- A test case prepared for the run commands (prepared_case.cpp) ---
  // Makes the program ready to run the case with the usual commands, stopped before its first
  // instruction: the manager takes the test file's machine and load address (as the options
  // dialog would set them), loads the program of the last assembly afresh when the source has
  // not changed since (its listing, breakpoints and their conditions stay) and assembles it
  // otherwise, and empties the output window. Until the run ends, IN reads the case's lines (an
  // empty line once they are used up) and INPUT its port inputs instead of asking, its interrupt
  // requests come after the same instructions as in its own run and its step limit holds for
  // all the runs together, whatever commands carry them out; step back takes back with the
  // instruction what the case gave it. A run that ends as a case's run can (EXIT, an undefined
  // operation code, the step limit, a full output) calls `ended` with the case judged as its
  // own run would be, after the end of the run; the run paused by the step limit stays paused.
  // Stop, reset, assembling and opening a file end the case without a verdict. False (with a
  // beep during a run) when the case could not be prepared.
  using TCaseEnded = std::function<void(const TCaseResult&)>;
  bool PrepareCase(const TExerciseFile& file, const TExerciseCase& exerciseCase, TCaseEnded ended);
  bool CasePrepared() const { return case_ != nullptr; }

  // --- Elapsed time (elapsed_time.cpp) ---
  // The elapsed-time timer's tick: the whole seconds since the run began, as status text.
  void ShowElapsedTime();

  // --- Assemble command (assemble_command.cpp) ---
  // Assembles the editor's text (or the source file), loads the program and reports the
  // result; true on success.
  bool Assemble();

  // --- The listing build's host (host_operations.cpp) ---
  TListingSink* ListingSink() override;
  void ClearConsoleOutput() override;

 private:
  // Tells the machine whether any window follows stores and register writes, so that a fast
  // run (viewers hidden, register window closed) pays no call per write.
  void UpdateNotificationWants();
  void ScheduleChanges();
  [[gnu::noinline]] void FollowTraces(int number);
  void RunLoop();
  // One entry of the journal undone, with the console lines it wrote; false when there is none.
  // The other windows follow through the machine's notifications.
  bool UndoEntry(TStepBackResult& undone);
  // After a step back: the program is paused, the code viewer marks the next instruction.
  void StopAfterStepBack();
  // The reset at a program's end (or stop): one entry of the history, which stays.
  void ResetAfterEnd();
  // The standard reset's changes and the ready state, the history left alone.
  void ResetProgramState();
  TStopReason ExecuteUntilStop(int cursorLine, std::uint64_t& steps);
  bool StoppedAfterInstruction(int cursorLine, TStopReason& reason) const;
  bool StoppedByState(TStopReason& reason) const;
  bool Paced() const { return runPace_ > 0 && runState_ == TRunState::rsRun; }
  void WaitForPace(TRunPacer& pacer);
  void HideViewersForFastRun();
  void RestoreViewersAfterFastRun();
  void StartElapsedTime();
  void StopElapsedTime();
  std::optional<TSourceLines> TakeSource();
  void ShowAssembleError(const TAsmError& error);
  void ShowUnconvertibleCharacter(TCodeEditorView& editor, const TUnconvertibleCharacter& found);
  TManagerSettings CurrentSettings() const;
  void ApplySettings(const TManagerSettings& settings);

  // The fields, in the order the rest of the system knows them.
  TRunState runState_ = TRunState::rsInitial;
  TEditState editState_ = TEditState::esInitial;
  bool extendedMode_ = false;
  TWord startAddress_ = 0;
  TListingModel listing_;  // LineMap and LastListingLine with the records and lines they map
  TWindowLinks links_;     // ActiveWindow and the link to every window
  bool registerWindowWasOpen_ = false;
  // No line written since the program was last made ready: the next one starts a run's output.
  bool firstLineOfRun_ = true;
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
  std::vector<TWord> objectCode_;

  // Front-end services and run-loop settings.
  std::unique_ptr<TSettings> settings_;
  TPrompts* prompts_ = nullptr;
  TWindowFactory* windowFactory_ = nullptr;
  TEventPump* eventPump_ = nullptr;
  TRunObserver* runObserver_ = nullptr;
  std::chrono::nanoseconds eventSlice_ = kDefaultEventSlice;
  TClock clock_ = [] { return std::chrono::steady_clock::now(); };
  std::uint64_t stepLimit_ = kNoStepLimit;
  unsigned runPace_ = 0;
  bool shuttingDown_ = false;
  TChangesScheduler changesScheduler_;
  std::chrono::steady_clock::time_point lastChangesShown_;
  bool showingChanges_ = false;
  std::chrono::steady_clock::time_point startTick_;
  TRunResult lastRunResult_;
  // The conditions of breakpoints, by line; cleared with the flags by every listing build.
  std::map<int, TBreakpointCondition> conditions_;
  bool BreakpointConditionHolds(int line) const {
    if (conditions_.empty()) return true;
    const auto found = conditions_.find(line);
    return found == conditions_.end() || found->second.Holds(machine_);
  }
  TMachineJournal journal_;
  // The journal holds an ended program's history (ResetAfterEnd): the next run starts a new one.
  bool historyEnded_ = false;
  // Going back to a breakpoint, and the run command given meanwhile.
  bool backRunning_ = false;
  std::optional<TRunState> backRunCommand_;
  TWatchSet watch_;
  std::string watchText_;  // the text the watchpoints were set from
  // The address of a label of the listing.
  std::optional<TWord> ListingLabelAddress(std::string_view name) const;
  // The label that the record's source line carries; empty for none.
  std::string_view ListingLabel(const TAsmLineRecord& record) const;
  std::vector<TWord> lastChangedWords_;
  // The prepared test case, with the observer and step limit it stands in for while it lasts.
  std::unique_ptr<TCaseSession> case_;
  TRunObserver* observerBeforeCase_ = nullptr;
  std::uint64_t stepLimitBeforeCase_ = kNoStepLimit;
  // Ends the prepared case, reporting its result when it has one.
  void EndCase();
  // Whether the source is the one of the last successful assembly.
  bool SourceIsAssembled() const;
  // How many rows carry a breakpoint flag. The flags live with the code viewer's rows; the count
  // lets the execution loop skip asking the viewer after every instruction while none is set.
  // Every flag goes through SetBreakpoint, and every listing build clears them all.
  int breakpointsSet_ = 0;
};

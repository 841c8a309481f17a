#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/case_commands.h"
#include "app/event_pump.h"
#include "app/event_slice.h"
#include "app/front_end.h"
#include "app/manager_settings.h"
#include "app/options.h"
#include "app/program_commands.h"
#include "app/prompts.h"
#include "app/run_control.h"
#include "app/run_engine.h"
#include "app/run_engine_host.h"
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

class TCaseSession;
struct TCaseResult;
struct TExerciseCase;
struct TExerciseFile;

// The application manager: owns the COMET machine and is its host, holds the edit state, the
// settings and the current listing, links every open window (TWindowLinks) and holds the run
// engine (TRunEngine), which carries out the run commands on the machine and the listing and is
// the home of the run state, step back, breakpoints and watchpoints. It works with any set of
// windows, none included; every link and every front-end service may be null. The windows reach
// it through its narrower faces only: the links, the settings file, run control (TRunControl) and
// the engine, the source (TSourceDocument), the options (TOptions), the test-case command
// (TCaseCommands) and the main window's own commands (TProgramCommands).
class TAppManager final : public TMachineHost,
                          public TListingHost,
                          public TRunControl,
                          public TSourceDocument,
                          public TOptions,
                          public TCaseCommands,
                          public TProgramCommands,
                          private TRunEngineHost {
 public:
  // Reads the settings from the file; std::nullopt means no settings file at all (defaults are
  // used and nothing is written). The front end's services are kept for its whole life (see
  // TFrontEnd); without them the manager is headless.
  explicit TAppManager(std::optional<std::filesystem::path> settingsFile = DefaultSettingsFile(),
                       TFrontEnd frontEnd = {});
  // Writes the settings back.
  ~TAppManager() override;
  TAppManager(const TAppManager&) = delete;
  TAppManager& operator=(const TAppManager&) = delete;

  // --- Front-end services and run-loop settings (set here) ---
  // The services it now has (those given at construction), the event slice as the engine has it.
  TFrontEnd FrontEnd() const;
  // Forgets every front-end service, for a front end that goes before the manager does (the
  // manager's end writes the settings but asks nobody).
  void DetachFrontEnd() { InstallFrontEnd({}); }
  // Changes the services, for a test that takes one away or swaps it between two commands; a
  // front end gives its services at construction.
  void ChangeFrontEndForTest(const std::function<void(TFrontEnd&)>& change) {
    TFrontEnd frontEnd = FrontEnd();
    change(frontEnd);
    InstallFrontEnd(std::move(frontEnd));
  }
  // Watches one run (a test case's, a command line's) step by step; it changes from run to run,
  // so it is set for each, not given with the front end.
  void SetRunObserver(TRunObserver* observer) { runObserver_ = observer; }
  // The run-loop settings are the engine's (see TRunEngine).
  static constexpr auto kDefaultEventSlice = TRunEngine::kDefaultEventSlice;
  void SetStepLimit(std::uint64_t steps) { engine_.SetStepLimit(steps); }
  static constexpr auto kNoStepLimit = TRunEngine::kNoStepLimit;
  void SetRunPace(unsigned instructionsPerSecond) { engine_.SetRunPace(instructionsPerSecond); }
  unsigned RunPace() const { return engine_.RunPace(); }
  static constexpr auto kMaxRunPace = TRunEngine::kMaxRunPace;
  void SetShuttingDown(bool shuttingDown) { engine_.SetShuttingDown(shuttingDown); }
  bool ShuttingDown() const { return engine_.ShuttingDown(); }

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
  TWord EntryAddress() const override { return entryAddress_; }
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
  void RefreshRegisters() override;
  // The register window and the memory viewers show every change since they last did (see
  // TViewChanges). The manager does this whenever a run stops or its state changes and before
  // it asks the user anything for the machine; otherwise the scheduler decides when.
  void ShowChanges() override;
  // The front end's scheduler (TFrontEnd::changesScheduler) calls ShowChanges after the delay,
  // from the event loop; without one the changes are shown at once. During a run the delay
  // keeps the showings a screen frame apart.
  static constexpr std::chrono::milliseconds kChangesFrame{16};

  // --- The run engine: run control, the execution loop, step back, breakpoints, watchpoints ---
  TRunEngine& Engine() { return engine_; }
  const TRunEngine& Engine() const { return engine_; }
  // The engine's commands and state as the windows and front ends reach them through the
  // manager (see TRunEngine for what each does).
  TRunState GetRunState() const { return engine_.GetRunState(); }
  void SetRunState(TRunState state) { engine_.SetRunState(state); }
  void RunCommand(TRunState command) override { engine_.RunCommand(command); }
  void ResetProgram() override { engine_.ResetProgram(); }
  void ResetCommand() { engine_.ResetCommand(); }
  int LineOfAddress(TWord address) const { return engine_.LineOfAddress(address); }
  int NextInstructionLine() const override { return engine_.NextInstructionLine(); }
  void SetBreakpoint(int line, bool flag) { engine_.SetBreakpoint(line, flag); }
  bool IsBreakpoint(int line) const { return engine_.IsBreakpoint(line); }
  void BreakpointCommand() override { engine_.BreakpointCommand(); }
  void BreakpointConditionCommand() override { engine_.BreakpointConditionCommand(); }
  std::string SetBreakpointCondition(int line, std::string_view text) {
    return engine_.SetBreakpointCondition(line, text);
  }
  std::string BreakpointConditionText(int line) const {
    return engine_.BreakpointConditionText(line);
  }
  const TRunResult& LastRunResult() const { return engine_.LastRunResult(); }
  void SetJournalEnabled(bool enabled) { engine_.SetJournalEnabled(enabled); }
  bool JournalEnabled() const { return engine_.JournalEnabled(); }
  const TMachineJournal& Journal() const { return engine_.Journal(); }
  bool StepBackCommand() { return engine_.StepBackCommand(); }
  std::string StepBackRefusal() const { return engine_.StepBackRefusal(); }
  bool BackToBreakpointCommand() { return engine_.BackToBreakpointCommand(); }
  TWatchSet& Watchpoints() { return engine_.Watchpoints(); }
  void WatchpointsChanged() { engine_.WatchpointsChanged(); }
  std::string SetWatchpoints(std::string_view text) { return engine_.SetWatchpoints(text); }
  std::optional<TWatchRange> WatchRange(std::string_view text) const {
    return engine_.WatchRange(text);
  }
  const std::string& WatchpointsText() const { return engine_.WatchpointsText(); }
  void WatchpointCommand() { engine_.WatchpointCommand(); }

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
  bool PrepareCase(const TExerciseFile& file, const TExerciseCase& exerciseCase,
                   TCaseEnded ended) override;
  bool CasePrepared() const { return case_ != nullptr; }

  // --- Elapsed time (elapsed_time.cpp) ---
  // The elapsed-time timer's tick: the whole seconds since the run began, as status text.
  void ShowElapsedTime() override;

  // --- Assemble command (assemble_command.cpp) ---
  // Assembles the editor's text (or the source file), loads the program and reports the
  // result; true on success.
  bool Assemble() override;

  // --- The listing build's host (host_operations.cpp) ---
  TListingSink* ListingSink() override;
  void ClearConsoleOutput() override;

 private:
  // Takes the services in place of the ones it had; an empty clock is the steady clock.
  void InstallFrontEnd(TFrontEnd frontEnd);
  // --- The run engine's host ---
  TPrompts* Prompts() const override { return prompts_; }
  TWindowFactory* WindowFactory() const override { return windowFactory_; }
  TEventPump* EventPump() const override { return eventPump_; }
  TRunObserver* RunObserver() const override { return runObserver_; }
  const TClock& Clock() const override { return clock_; }
  void StartElapsedTime() override;
  void StopElapsedTime() override;
  TCaseSession* PreparedCase() override { return case_.get(); }
  // Ends the prepared case, reporting its result when it has one.
  void EndCase() override;
  void ProgramMadeReady() override { firstLineOfRun_ = true; }

  // Tells the machine whether any window follows stores and register writes, so that a fast
  // run (viewers hidden, register window closed) pays no call per write.
  void UpdateNotificationWants();
  void ScheduleChanges();
  [[gnu::noinline]] void FollowTraces(int number);
  std::optional<TSourceLines> TakeSource();
  void ShowAssembleError(const TAsmError& error);
  void ShowUnconvertibleCharacter(TCodeEditorView& editor, const TUnconvertibleCharacter& found);
  TManagerSettings CurrentSettings() const;
  void ApplySettings(const TManagerSettings& settings);

  // The fields, in the order the rest of the system knows them.
  TEditState editState_ = TEditState::esInitial;
  bool extendedMode_ = false;
  TWord startAddress_ = 0;
  TListingModel listing_;  // LineMap and LastListingLine with the records and lines they map
  TWindowLinks links_;     // ActiveWindow and the link to every window
  // No line written since the program was last made ready: the next one starts a run's output.
  bool firstLineOfRun_ = true;
  TCometMachine machine_;
  TWord entryAddress_ = 0;
  std::string fileName_;
  int errorPosition_ = 0;
  TColorTable backColor_ = TManagerSettings().BackColor;
  std::uint32_t stepBackMemory_ = TManagerSettings::kDefaultStepBackMemory;
  TColorTable textColor_ = TManagerSettings().TextColor;

  // The last Assemble command's input and output.
  TSourceLines sourceLines_;
  std::vector<TAsmLineRecord> listingRecords_;
  TAsmError lastAsmError_;
  std::vector<TWord> objectCode_;

  // Front-end services.
  std::unique_ptr<TSettings> settings_;
  TPrompts* prompts_ = nullptr;
  TWindowFactory* windowFactory_ = nullptr;
  TEventPump* eventPump_ = nullptr;
  TRunObserver* runObserver_ = nullptr;
  TClock clock_;
  TChangesScheduler changesScheduler_;
  std::chrono::steady_clock::time_point lastChangesShown_;
  bool showingChanges_ = false;
  std::chrono::steady_clock::time_point startTick_;
  // The prepared test case, with the observer it stands in for while it lasts.
  std::unique_ptr<TCaseSession> case_;
  TRunObserver* observerBeforeCase_ = nullptr;
  // Whether the source is the one of the last successful assembly.
  bool SourceIsAssembled() const;
  // The run state, the run commands, the journal, breakpoints and watchpoints; it runs the
  // machine on the listing, and comes after both.
  TRunEngine engine_;
};

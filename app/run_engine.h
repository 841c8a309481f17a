#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/breakpoint_condition.h"
#include "app/run_control.h"
#include "app/run_engine_host.h"
#include "app/run_pacer.h"
#include "app/run_result.h"
#include "app/run_state.h"
#include "app/views.h"
#include "app/window_links.h"
#include "assembler/listing_model.h"
#include "machine/comet_machine.h"
#include "machine/machine_journal.h"
#include "machine/watch_set.h"

// The words First to Last of a data watchpoint, wrapping past #FFFF when Last < First.
struct TWatchRange {
  TWord First = 0;
  TWord Last = 0;
  friend bool operator==(const TWatchRange&, const TWatchRange&) = default;
};

// The run engine: the run state and the run commands, the execution loop and its pacing, the
// program reset, stepping back on the machine journal, breakpoints with their conditions and
// data watchpoints. It runs the machine it is given, finds lines in the listing it is given
// (which the Assemble command replaces in place), shows the run in the windows of the links and
// reaches everything else through its host.
class TRunEngine final : public TRunControl {
 public:
  TRunEngine(TCometMachine& machine, const TListingModel& listing, TWindowLinks& windows,
             TRunEngineHost& host)
      : machine_(machine), listing_(listing), links_(windows), host_(host) {
    machine_.AttachJournal(&journal_);
  }
  TRunEngine(const TRunEngine&) = delete;
  TRunEngine& operator=(const TRunEngine&) = delete;

  // --- Run-loop settings ---
  // How long the loop runs between two event passes; zero gives a pass after every instruction.
  void SetEventSlice(std::chrono::nanoseconds slice) { eventSlice_ = slice; }
  std::chrono::nanoseconds EventSlice() const { return eventSlice_; }
  static constexpr std::chrono::milliseconds kDefaultEventSlice{5};
  // The most instructions one execution loop may run; none by default. A prepared test case
  // lowers it to the steps its own limit leaves while the case lasts.
  void SetStepLimit(std::uint64_t steps) { stepLimitSet_ = stepLimit_ = steps; }
  static constexpr std::uint64_t kNoStepLimit = std::numeric_limits<std::uint64_t>::max();
  // Run (not fast run) executes at most this many instructions a second, the code viewer's mark
  // following every one; 0 runs at full speed. It may change during a run.
  void SetRunPace(unsigned instructionsPerSecond) { runPace_ = instructionsPerSecond; }
  unsigned RunPace() const { return runPace_; }
  static constexpr unsigned kMaxRunPace = 1000;
  // Set when the main window closes: a running loop then ends after its instruction.
  void SetShuttingDown(bool shuttingDown) { shuttingDown_ = shuttingDown; }
  bool ShuttingDown() const { return shuttingDown_; }

  // --- Run control (run_control.cpp; the execution loop in run_loop.cpp) ---
  TRunState GetRunState() const { return runState_; }
  void SetRunState(TRunState state);
  void RunCommand(TRunState command) override;
  // The standard reset to the entry address; leaves the state ready.
  void ResetProgram();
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
  // A new listing: its rows carry no breakpoint flags, and no line a condition.
  void ListingReplaced() {
    breakpointsSet_ = 0;
    conditions_.clear();
  }
  const TRunResult& LastRunResult() const { return lastRunResult_; }
  // Whether the register window was open when the fast run began; it comes back at its end.
  bool RegisterWindowWasOpen() const { return registerWindowWasOpen_; }

  // --- Going back and watching data (step_back.cpp) ---
  // The journal of every instruction, for the step-back commands; on by default. Switching it
  // off (or on) forgets what it held.
  void SetJournalEnabled(bool enabled);
  bool JournalEnabled() const { return machine_.Journal() != nullptr; }
  const TMachineJournal& Journal() const { return journal_; }
  // The most the journal may hold, in bytes; the oldest history goes first past it.
  void SetJournalByteLimit(std::size_t bytes) { journal_.SetByteLimit(bytes); }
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

 private:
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
  bool BreakpointConditionHolds(int line) const {
    if (conditions_.empty()) return true;
    const auto found = conditions_.find(line);
    return found == conditions_.end() || found->second.Holds(machine_);
  }
  // The address of a label of the listing.
  std::optional<TWord> ListingLabelAddress(std::string_view name) const;
  // The label that the record's source line carries; empty for none.
  std::string_view ListingLabel(const TAsmLineRecord& record) const;

  TCometMachine& machine_;
  const TListingModel& listing_;  // LineMap and LastListingLine with the records and lines
  TWindowLinks& links_;
  TRunEngineHost& host_;

  TRunState runState_ = TRunState::rsInitial;
  bool registerWindowWasOpen_ = false;
  std::chrono::nanoseconds eventSlice_ = kDefaultEventSlice;
  std::uint64_t stepLimitSet_ = kNoStepLimit;
  // The limit of the loop that runs now: the step limit, or what a prepared case leaves of it.
  std::uint64_t stepLimit_ = kNoStepLimit;
  unsigned runPace_ = 0;
  bool shuttingDown_ = false;
  TRunResult lastRunResult_;
  // The conditions of breakpoints, by line; cleared with the flags by every listing build.
  std::map<int, TBreakpointCondition> conditions_;
  TMachineJournal journal_;
  // The journal holds an ended program's history (ResetAfterEnd): the next run starts a new one.
  bool historyEnded_ = false;
  // Going back to a breakpoint, and the run command given meanwhile.
  bool backRunning_ = false;
  std::optional<TRunState> backRunCommand_;
  TWatchSet watch_;
  std::string watchText_;  // the text the watchpoints were set from
  std::vector<TWord> lastChangedWords_;
  // How many rows carry a breakpoint flag. The flags live with the code viewer's rows; the count
  // lets the execution loop skip asking the viewer after every instruction while none is set.
  // Every flag goes through SetBreakpoint, and every listing build clears them all.
  int breakpointsSet_ = 0;
};

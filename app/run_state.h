#pragma once

#include <cstdint>
#include <string>

// The run state of the COMET machine as run control sees it. The values are those the rest of the
// system stores and compares; the names follow the commands that ask for them.
enum class TRunState : std::uint8_t {
  rsInitial = 0,   // nothing assembled yet, or the editor loaded another text
  rsReady = 1,     // assembled and reset, not running
  rsFastRun = 2,   // running without memory viewers and register window
  rsRun = 3,       // running
  rsTrace = 4,     // executing one instruction
  rsToCursor = 5,  // running until the code viewer's cursor line is reached
  rsPaused = 6,    // stopped after a step, trace, pause or breakpoint; can continue
  rsEnded = 7,     // the program ended or was stopped (left again within one command)
};

// The state of the source text in the code editor.
enum class TEditState : std::uint8_t {
  esInitial = 0,
  esEditing = 1,
  esModified = 2,
};

// Every state, in the order of the values.
inline constexpr TRunState kRunStates[] = {
    TRunState::rsInitial, TRunState::rsReady,    TRunState::rsFastRun, TRunState::rsRun,
    TRunState::rsTrace,   TRunState::rsToCursor, TRunState::rsPaused,  TRunState::rsEnded};
inline constexpr TEditState kEditStates[] = {TEditState::esInitial, TEditState::esEditing,
                                             TEditState::esModified};

// A run is in progress in the four running states.
constexpr bool IsRunInProgress(TRunState state) {
  switch (state) {
    case TRunState::rsFastRun:
    case TRunState::rsRun:
    case TRunState::rsTrace:
    case TRunState::rsToCursor: return true;
    case TRunState::rsInitial:
    case TRunState::rsReady:
    case TRunState::rsPaused:
    case TRunState::rsEnded: return false;
  }
  return false;
}

// The text of the code viewer's run-mode panel (UTF-8), in the interface language.
std::string RunStateText(TRunState state);

// The text of the code editor's edit-mode panel (UTF-8), in the interface language.
std::string EditStateText(TEditState state);

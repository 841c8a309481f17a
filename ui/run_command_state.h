#pragma once

#include <optional>

#include "app/run_state.h"
#include "ui/main_command.h"

// The run state that a command of the Run menu asks run control for (Assemble is rsReady, Stop
// rsEnded); none for every other command, Reset included.
constexpr std::optional<TRunState> RunStateOf(TMainCommand command) {
  switch (command) {
    case TMainCommand::RunAssemble: return TRunState::rsReady;
    case TMainCommand::RunFast: return TRunState::rsFastRun;
    case TMainCommand::RunRun: return TRunState::rsRun;
    case TMainCommand::RunTrace: return TRunState::rsTrace;
    case TMainCommand::RunToCursor: return TRunState::rsToCursor;
    case TMainCommand::RunPause: return TRunState::rsPaused;
    case TMainCommand::RunStop: return TRunState::rsEnded;
    default: return std::nullopt;
  }
}

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/exercise_file.h"
#include "app/exercise_run.h"
#include "app/run_result.h"
#include "assembler/listing_model.h"
#include "machine/comet_machine.h"

// A test case that the run commands of the windows carry out, in as many steps and runs as the
// user likes (TAppManager::PrepareCase). It counts the instructions of all those runs together,
// so that the case's interrupt requests come after the same instruction as in the case's own
// run and its step limit holds for the whole of it; it gives IN the case's lines and INPUT its
// port bits; and it keeps the lines the runs write. The manager asks it between its runs how
// many instructions are left and tells it of every step back, so that going back and running
// again meets the case as the first time. When a run ends as a case's run can end (EXIT, an
// undefined operation code, the step limit, output that cannot be taken), the case is judged
// as its own run would be.
class TCaseSession final : public TRunObserver {
 public:
  using TEnded = std::function<void(const TCaseResult&)>;

  TCaseSession(TCometMachine& machine, const TListingModel& listing, TExerciseCase exerciseCase,
               TEnded ended);

  // IN's next line: the case's, an empty line once they are used up.
  std::string ReadInputLine();
  // INPUT's bits: the case's next port input, the port unchanged once they are used up.
  TPortBits PortInput(const TPortBits& bits);
  // Whether the output of a case's run can take the line; a line that it cannot take ends the
  // run for a full output, as in the case's own run.
  bool HasRoomFor(const std::string& line) const;
  void LineWritten(const std::string& line);
  void OutputRefused() { refused_ = true; }
  // One entry of the machine journal was undone: an instruction, or (`external`) a change from
  // outside one, which may be an interrupt request the case raised; `consoleLines` lines that
  // the instruction wrote are taken back.
  void SteppedBack(bool external, int consoleLines);
  // How many instructions the next run may execute.
  std::uint64_t StepsLeft() const;

  void BetweenInstructions(std::uint64_t steps) override;
  std::uint64_t NextStepToWatch(std::uint64_t steps) override;
  void RunStopped(const TRunResult& run) override;

  // After RunStopped: whether the run is over for the case (judged, or stopped by the user).
  bool Over() const { return over_; }
  // Calls the ended function with the result, when there is one.
  void Report() const;

 private:
  TCometMachine& machine_;
  const TListingModel& listing_;
  TExerciseCase case_;
  TEnded ended_;
  std::vector<TRequestAt> requests_;  // in step order
  std::size_t raised_ = 0;            // the requests raised so far
  std::uint64_t steps_ = 0;           // instructions executed, less those stepped back
  std::size_t input_ = 0;
  std::size_t port_ = 0;
  std::vector<std::string> output_;
  std::size_t outputBytes_ = 0;
  bool refused_ = false;
  bool over_ = false;
  std::optional<TCaseResult> result_;
};

#pragma once

#include <functional>

struct TCaseResult;
struct TExerciseCase;
struct TExerciseFile;

// The test-case command as the results window reaches it: a case made ready for the run
// commands of the normal windows. The application manager carries it out (prepared_case.cpp).
class TCaseCommands {
 public:
  // Called with the case judged as its own run would be, once the run that carries it ends.
  using TCaseEnded = std::function<void(const TCaseResult&)>;
  // Makes the program ready to run the case, stopped before its first instruction; false (with
  // a beep during a run) when it could not be prepared. See TAppManager::PrepareCase.
  virtual bool PrepareCase(const TExerciseFile& file, const TExerciseCase& exerciseCase,
                           TCaseEnded ended) = 0;

 protected:
  ~TCaseCommands() = default;
};

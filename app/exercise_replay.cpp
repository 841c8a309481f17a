/*
 * Replays one test case through the manager that already serves the windows. TReplayPrompts wraps
 * the user's prompts: console lines and port inputs come from the case, and the other calls go on
 * to the wrapped object. ReplayExerciseCase installs that wrapper, a request watch and a step
 * limit, issues the assemble and run commands, then takes all three out again. The wrapper and the
 * watch are locals, so the manager must not keep pointers to them after the return.
 */
#include "app/exercise_replay.h"

#include "app/app_manager.h"

namespace {

// The user's prompts, with IN and INPUT answered from the case.
class TReplayPrompts : public TPrompts {
 public:
  TReplayPrompts(TPrompts& user, const TExerciseCase& exerciseCase)
      : user_(user), case_(exerciseCase) {}

  void Information(const std::string& text) override { user_.Information(text); }
  bool WarningYesNo(const std::string& text) override { return user_.WarningYesNo(text); }
  void Error(const std::string& text, int helpContext) override { user_.Error(text, helpContext); }
  TConfirmAnswer Confirm(const std::string& text) override { return user_.Confirm(text); }
  void MessageBox(const std::string& title, const std::string& text, TMessageIcon icon) override {
    user_.MessageBox(title, text, icon);
  }
  void Beep() override { user_.Beep(); }
  void PortOutput(int portNumber, const TPortBits& bits) override {
    user_.PortOutput(portNumber, bits);
  }
  std::optional<TFileChoice> OpenFileDialog(const TFileDialogRequest& request) override {
    return user_.OpenFileDialog(request);
  }
  std::optional<TFileChoice> SaveFileDialog(const TFileDialogRequest& request) override {
    return user_.SaveFileDialog(request);
  }

  std::string ReadInputLine() override {
    return input_ < case_.Input.size() ? case_.Input[input_++] : std::string();
  }
  TPortBits PortInput(int, const TPortBits& bits) override {
    // Past the last port input, the bits passed in are the answer.
    return port_ < case_.PortInputs.size() ? case_.PortInputs[port_++] : bits;
  }

 private:
  TPrompts& user_;
  const TExerciseCase& case_;
  std::size_t input_ = 0;
  std::size_t port_ = 0;
};

}  // namespace

void ReplayExerciseCase(TAppManager& manager, TPrompts& prompts, const TExerciseFile& file,
                        const TExerciseCase& exerciseCase) {
  if (IsRunInProgress(manager.GetRunState())) {
    prompts.Beep();
    return;
  }
  manager.SetExtendedMode(file.Extended);
  manager.SetStartAddress(file.Start);
  TReplayPrompts replay(prompts, exerciseCase);
  TRequestWatch requests(manager.Machine(), exerciseCase.Requests);
  manager.SetPrompts(&replay);
  manager.SetRunObserver(&requests);
  manager.SetStepLimit(exerciseCase.MaxSteps);
  manager.RunCommand(TRunState::rsReady);
  // Run follows only if the first command left the manager ready; otherwise it is skipped and the
  // cleanup below still happens.
  if (manager.GetRunState() == TRunState::rsReady) manager.RunCommand(TRunState::rsRun);
  manager.SetStepLimit(TAppManager::kNoStepLimit);
  manager.SetRunObserver(nullptr);
  manager.SetPrompts(&prompts);
}

// A test case prepared for the run commands: the program made ready without losing what the
// user set on it, and the case's session until its run ends.

#include "app/app_manager.h"
#include "app/case_session.h"
#include "app/source_file.h"
#include "assembler/loader.h"
#include "assembler/source_text.h"

bool TAppManager::SourceIsAssembled() const {
  if (GetRunState() == TRunState::rsInitial || objectCode_.empty()) return false;
  TSourceLines source;
  if (const TCodeEditorView* editor = links_.CodeEditor()) {
    source = editor->Lines();
  } else {
    TSourceFile file = ReadSourceFile(fileName_);
    if (fileName_.empty() || file.Status != TFileReadStatus::Ok) return false;
    source = std::move(file.Lines);
  }
  // As the assembler took it.
  ApplyEndOfSource(source);
  return source == listing_.SourceLines;
}

bool TAppManager::PrepareCase(const TExerciseFile& file, const TExerciseCase& exerciseCase,
                              TCaseEnded ended) {
  if (IsRunInProgress(GetRunState())) {
    if (prompts_) prompts_->Beep();
    return false;
  }
  EndCase();
  const bool sameMachine = extendedMode_ == file.Extended && startAddress_ == file.Start;
  SetExtendedMode(file.Extended);
  SetStartAddress(file.Start);
  if (sameMachine && SourceIsAssembled()) {
    // What the last run wrote goes, as a new assembly would load it; the code viewer keeps its
    // rows and their breakpoints. The text is the assembled one, so running asks nothing.
    LoadImage(machine_, objectCode_, startAddress_, extendedMode_, *this);
    ClearConsoleOutput();
    SetEditState(TEditState::esEditing);
    ResetProgram();
  } else if (!Assemble()) {
    return false;
  }
  case_ = std::make_unique<TCaseSession>(machine_, listing_, exerciseCase, std::move(ended));
  observerBeforeCase_ = runObserver_;
  runObserver_ = case_.get();
  return true;
}

void TAppManager::EndCase() {
  if (!case_) return;
  const std::unique_ptr<TCaseSession> ended = std::move(case_);
  runObserver_ = observerBeforeCase_;
  ended->Report();
}

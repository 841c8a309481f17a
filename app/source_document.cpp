// The source as the code editor reports it: the edit state and a newly opened file.

#include "app/app_manager.h"

void TAppManager::SetEditState(TEditState state) {
  editState_ = state;
  if (TCodeEditorView* editor = links_.CodeEditor()) {
    editor->SetEditModeText(std::string(EditStateText(state)));
  }
}

void TAppManager::SourceFileOpened(const std::string& fileName) {
  fileName_ = fileName;
  if (IsRunInProgress(GetRunState())) {
    RunCommand(TRunState::rsEnded);
    SetEditState(TEditState::esModified);
  } else {
    RunCommand(TRunState::rsInitial);
    SetEditState(TEditState::esEditing);
  }
}

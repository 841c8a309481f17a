/*
 * Help requests and menu commands go to whichever windows are registered at the moment of the
 * call; the QPointer members turn null when their window is destroyed.
 */
#include "ui/ui_context.h"

#include "app/run_control.h"
#include "ui/dialog_clearance.h"
#include "ui/formmain.h"
#include "ui/help_viewer.h"
#include "ui/run_command_state.h"

// The clearance gets a function, not a pointer, because no main window is set yet at this point.
TUiContext::TUiContext(TQtWindowFactory& windows, TRunControl& runControl)
    : windows_(windows),
      runControl_(runControl),
      dialogClearance_(std::make_unique<TDialogClearance>([this] { return MainWindow(); })) {}

// Defined here because deleting through the unique_ptr needs the complete TDialogClearance.
TUiContext::~TUiContext() = default;

TForm_Main* TUiContext::MainWindow() const {
  return mainWindow_;
}

TEditMenuState* TUiContext::EditMenu() const {
  return mainWindow_.data();
}

void TUiContext::SetMainWindow(TForm_Main* window) {
  mainWindow_ = window;
}

void TUiContext::SetHelpViewer(THelpViewer* viewer) {
  helpViewer_ = viewer;
}

void TUiContext::ShowHelpTopic(int context) const {
  if (helpViewer_) helpViewer_->ShowTopic(context);
}

void TUiContext::ShowHelpKeyword(const QString& keyword) const {
  if (helpViewer_) helpViewer_->ShowKeyword(keyword);
}

void TUiContext::Execute(TMainCommand command) const {
  if (mainWindow_) {
    mainWindow_->Execute(command);
  } else if (const std::optional<TRunState> state = RunStateOf(command)) {
    // Reached only for a command that RunStateOf maps to a run state.
    runControl_.RunCommand(*state);
  }
}

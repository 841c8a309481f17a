#pragma once

#include <QPointer>
#include <memory>

#include "ui/main_command.h"

class QString;
class TDialogClearance;
class TEditMenuState;
class TForm_Main;
class THelpViewer;
class TQtWindowFactory;
class TRunControl;

// What the program's windows reach one another by; every window is handed it at its creation.
// It holds the main window and the help viewer while they exist, the window factory with the
// windows it made, and the command dispatcher for the main window's commands given from other
// windows. The manager's links stay the manager's: the windows find each other here. While it
// exists, every dialog of the program opens clear of the main window and of the windows that
// stay on top (TDialogClearance).
class TUiContext {
 public:
  // Both must outlive every window.
  TUiContext(TQtWindowFactory& windows, TRunControl& runControl);
  ~TUiContext();
  TUiContext(const TUiContext&) = delete;
  TUiContext& operator=(const TUiContext&) = delete;

  // The main window sets itself here while it exists; null before and after.
  TForm_Main* MainWindow() const;
  void SetMainWindow(TForm_Main* window);

  TQtWindowFactory& Windows() const { return windows_; }
  // Where the code editor announces what its Edit commands can do: the main window while it
  // exists, null before and after.
  TEditMenuState* EditMenu() const;

  // The viewer that help opens in (the main window's); without one, help does nothing.
  void SetHelpViewer(THelpViewer* viewer);
  void ShowHelpTopic(int context) const;
  void ShowHelpKeyword(const QString& keyword) const;

  // The command dispatcher: a command of the main window's menus given from another window's
  // pop-up menu goes to the main window. Without one the run commands go to run control
  // directly and the others do nothing.
  void Execute(TMainCommand command) const;

 private:
  TQtWindowFactory& windows_;
  TRunControl& runControl_;
  QPointer<TForm_Main> mainWindow_;
  QPointer<THelpViewer> helpViewer_;
  std::unique_ptr<TDialogClearance> dialogClearance_;
};

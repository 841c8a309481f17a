#pragma once

#include <QString>
#include <QStringList>

// How the main window starts: the show command that the desktop passes to the program.
enum class TShowCommand { Normal, Minimized, Maximized };

// The first argument that starts setup mode, as the setup launcher gives it.
inline constexpr char kSetupModeSwitch[] = "/SETUP";
// The option of the help-only mode as the desktop menu's help entry gives it.
inline constexpr char kHelpOnlyOption[] = "--help-viewer";

// What the command line asks for, after Qt has taken its own options away.
struct TStartOptions {
  TShowCommand show = TShowCommand::Normal;
  bool helpOnly = false;  // only the help viewer: no environment, no single-instance lock
  QStringList arguments;  // the program's own arguments, in order

  // Setup mode: the first argument is exactly "/SETUP", in capitals.
  bool SetupMode() const { return !arguments.isEmpty() && arguments.first() == kSetupModeSwitch; }
  // The first argument that names an existing file; empty when none does.
  QString FirstExistingFile() const;
};

// The show command follows the X conventions: "-iconic" starts minimized (as X toolkit programs
// do), "-maximized" maximized. "-help-viewer" shows the help's contents alone, as the desktop
// menu's help entry does. Each may also be written with two dashes. These options are not
// arguments of the program and are taken out of the list.
TStartOptions ParseStartOptions(const QStringList& arguments);

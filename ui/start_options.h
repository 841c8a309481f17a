#pragma once

#include <QString>
#include <QStringList>

// How the main window starts: the show command that the desktop passes to the program.
enum class TShowCommand { Normal, Minimized, Maximized };

// What the command line asks for, after Qt has taken its own options away.
struct TStartOptions {
  TShowCommand show = TShowCommand::Normal;
  QStringList arguments;  // the program's own arguments, in order

  // Setup mode: the first argument is exactly "/SETUP", in capitals.
  bool SetupMode() const { return !arguments.isEmpty() && arguments.first() == "/SETUP"; }
  // The first argument that names an existing file; empty when none does.
  QString FirstExistingFile() const;
};

// The show command follows the X conventions: "-iconic" starts minimized (as X toolkit programs
// do), "-maximized" maximized; either may also be written with two dashes. These options are not
// arguments of the program and are taken out of the list.
TStartOptions ParseStartOptions(const QStringList& arguments);

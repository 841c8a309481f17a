/*
 * Separates the recognised options from the program's own arguments and finds the first of those
 * that names a file.
 */
#include "ui/start_options.h"

#include <QFileInfo>

QString TStartOptions::FirstExistingFile() const {
  for (const QString& argument : arguments) {
    const QFileInfo file(argument);
    // Directories fail this test and are passed over.
    if (file.isFile()) return argument;
  }
  return {};
}

TStartOptions ParseStartOptions(const QStringList& arguments) {
  TStartOptions options;
  for (const QString& argument : arguments) {
    // Of several show options the last one wins. The comparisons are case-sensitive, so "-Iconic"
    // remains an ordinary argument.
    if (argument == "-iconic" || argument == "--iconic")
      options.show = TShowCommand::Minimized;
    else if (argument == "-maximized" || argument == "--maximized")
      options.show = TShowCommand::Maximized;
    else if (argument == QLatin1String(kHelpOnlyOption) ||
             argument == QLatin1String(kHelpOnlyOption).sliced(1))
      options.helpOnly = true;
    else
      options.arguments << argument;
  }
  return options;
}

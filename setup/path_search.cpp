#include "setup/path_search.h"

#include <QDir>
#include <QStandardPaths>
#include <QStringList>

QString FindInAbsolutePath(const QString& name, const QString& pathVariable) {
  QStringList folders;
  for (const QString& folder : pathVariable.split(QDir::listSeparator()))
    if (QDir::isAbsolutePath(folder)) folders << folder;
  // An empty list would make the search fall back on the PATH of this process.
  return folders.isEmpty() ? QString() : QStandardPaths::findExecutable(name, folders);
}

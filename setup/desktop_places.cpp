/*
 * Finds the running program and the user's base folders from the environment.
 */
#include "setup/desktop_places.h"

#include <QCoreApplication>
#include <QDir>

namespace {

QString BaseDirectory(const char* variable, const QString& underHome) {
  const QString value = qEnvironmentVariable(variable);
  // cleanPath drops a trailing slash, so /data/ leads to /data/applications without a doubled
  // slash.
  if (!value.isEmpty() && QDir::isAbsolutePath(value)) return QDir::cleanPath(value);
  return QDir::homePath() + underHome;
}

}  // namespace

TDesktopPlaces TDesktopPlaces::Current() {
  return {QCoreApplication::applicationFilePath(),
          BaseDirectory("XDG_DATA_HOME", QStringLiteral("/.local/share")),
          BaseDirectory("XDG_CONFIG_HOME", QStringLiteral("/.config"))};
}

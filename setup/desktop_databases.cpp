/*
 * Runs the two cache tools one after the other, each found through PATH, silenced and waited for.
 */
#include "setup/desktop_databases.h"

#include <QProcess>

#include "setup/desktop_places.h"
#include "setup/path_search.h"

namespace {

void RunIfInstalled(const QString& tool, const QStringList& arguments) {
  const QString program = FindInAbsolutePath(tool, qEnvironmentVariable("PATH"));
  if (program.isEmpty()) return;
  QProcess process;
  process.setStandardOutputFile(QProcess::nullDevice());
  process.setStandardErrorFile(QProcess::nullDevice());
  process.start(program, arguments);
  // Blocks the caller for at most 60 seconds per tool once started; a tool still running then is
  // killed as the QProcess is destroyed.
  if (process.waitForStarted()) process.waitForFinished(60000);
}

}  // namespace

void RefreshDesktopDatabases(const TDesktopPlaces& places) {
  RunIfInstalled(QStringLiteral("update-mime-database"), {places.Mime()});
  RunIfInstalled(QStringLiteral("update-desktop-database"), {places.Applications()});
}

/*
 * Finds the kobune program and starts it detached in setup mode, showing one error box when either
 * step fails.
 */
#include "launcher/setup_launch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "app/prompts.h"
#include "setup/path_search.h"
#include "ui/start_options.h"

namespace {

const QString kProgramName = QStringLiteral("kobune");

}  // namespace

QString FindKobune(const QString& launcherFolder, const QString& pathVariable) {
  const QFileInfo beside(QDir(launcherFolder), kProgramName);
  // A relative launcher folder would resolve against the current folder, so it is skipped; a
  // directory or a non-executable file of that name also falls through to the PATH.
  if (QDir::isAbsolutePath(launcherFolder) && beside.isFile() && beside.isExecutable())
    return beside.absoluteFilePath();
  return FindInAbsolutePath(kProgramName, pathVariable);
}

bool StartDetached(const QString& program, const QStringList& arguments) {
  return QProcess::startDetached(program, arguments);
}

void LaunchSetup(const QString& launcherFolder, const QString& pathVariable, TPrompts& prompts,
                 const TStartDetached& start) {
  const QString program = FindKobune(launcherFolder, pathVariable);
  // The empty check comes first, so start is never called without a program path.
  if (program.isEmpty() || !start(program, {QString::fromLatin1(kSetupModeSwitch)}))
    prompts.MessageBox(kLaunchFailedCaption,
                       QCoreApplication::translate("SetupLaunch", kLaunchFailedText).toStdString(),
                       TMessageIcon::Error);
}

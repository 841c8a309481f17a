/*
 * Finds the program and hands its path to a replaceable start function. An empty path and a failed
 * start end in the same error message.
 */
#include "launcher/setup_launch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "app/prompts.h"
#include "ui/start_options.h"

namespace {

const QString kProgramName = QStringLiteral("kobune");

}  // namespace

QString FindKobune(const QString& launcherFolder, const QString& pathVariable) {
  const QFileInfo beside(QDir(launcherFolder), kProgramName);
  // A relative launcher folder would resolve against the current folder, so it is passed over even
  // if the file exists there.
  if (QDir::isAbsolutePath(launcherFolder) && beside.isFile() && beside.isExecutable())
    return beside.absoluteFilePath();
  QStringList folders;
  // With ':' as separator, "/usr/bin::bin" keeps only "/usr/bin".
  for (const QString& folder : pathVariable.split(QDir::listSeparator()))
    if (QDir::isAbsolutePath(folder)) folders << folder;
  // An empty list would make the search fall back on the PATH of this process.
  return folders.isEmpty() ? QString() : QStandardPaths::findExecutable(kProgramName, folders);
}

bool StartDetached(const QString& program, const QStringList& arguments) {
  return QProcess::startDetached(program, arguments);
}

void LaunchSetup(const QString& launcherFolder, const QString& pathVariable, TPrompts& prompts,
                 const TStartDetached& start) {
  const QString program = FindKobune(launcherFolder, pathVariable);
  // The order matters: the short circuit keeps start from being called with an empty program path.
  if (program.isEmpty() || !start(program, {QString::fromLatin1(kSetupModeSwitch)}))
    prompts.MessageBox(kLaunchFailedCaption,
                       QCoreApplication::translate("SetupLaunch", kLaunchFailedText).toStdString(),
                       TMessageIcon::Error);
}

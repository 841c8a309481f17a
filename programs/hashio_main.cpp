// hashio: starts kobune in setup mode, so that an unpacked build has one program to run for
// its place in the desktop's menu and the .CAS association. Arguments are ignored; it does not
// wait for kobune and always ends with exit code 0.
#include <QApplication>
#include <QIcon>
#include <cstdlib>

#include "app/settings.h"
#include "app/settings_location.h"
#include "launcher/launcher_prompts.h"
#include "launcher/setup_launch.h"
#include "ui/interface_language.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The program's version, as its file carried it.
  QCoreApplication::setApplicationName(QStringLiteral("hashio"));
  QCoreApplication::setApplicationVersion(QStringLiteral("1.96.05.08"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/kobune.svg")));
  // The message speaks kobune's interface language; kobune's settings file is only read.
  const TSettings settings(DefaultSettingsFile());
  InstallInterfaceLanguage(ChooseInterfaceLanguage(std::getenv("KOBUNE_LANG"), &settings));
  TLauncherPrompts prompts;
  LaunchSetup(QCoreApplication::applicationDirPath(), qEnvironmentVariable("PATH"), prompts);
  return 0;
}

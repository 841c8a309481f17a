// hashio: starts kobune in setup mode, so that an unpacked build has one program to run for
// its place in the desktop's menu and the .CAS association. Arguments are ignored, except a first
// --version, which prints the version fields and starts nothing; it does not wait for kobune
// and always ends with exit code 0.
#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstdlib>

#include "app/settings.h"
#include "app/settings_location.h"
#include "launcher/hashio_version.h"
#include "launcher/launcher_prompts.h"
#include "launcher/setup_launch.h"
#include "ui/interface_language.h"

int main(int argc, char** argv) {
  // Before the application object, so that it works without a display.
  if (AsksForHashioVersion(argc, argv)) {
    std::fputs(HashioVersionText().c_str(), stdout);
    return 0;
  }
  QApplication app(argc, argv);
  // The program's version, as its file carried it.
  QCoreApplication::setApplicationName(QStringLiteral("hashio"));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(kHashioVersion));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/kobune.svg")));
  // The message speaks kobune's interface language; kobune's settings file is only read.
  const TSettings settings(DefaultSettingsFile());
  InstallInterfaceLanguage(ChooseInterfaceLanguage(std::getenv("KOBUNE_LANG"), &settings));
  TLauncherPrompts prompts;
  LaunchSetup(QCoreApplication::applicationDirPath(), qEnvironmentVariable("PATH"), prompts);
  return 0;
}

// kobune: the Tsumiki environment.
#include <QApplication>
#include <QIcon>
#include <cstdio>

#include "setup/setup_mode.h"
#include "ui/kobune_run.h"
#include "ui/platform_choice.h"
#include "ui/start_information.h"
#include "ui/start_options.h"

int main(int argc, char** argv) {
  // Answered before QApplication is built, so this path needs no display. The exit code is 1 when
  // the text cannot be flushed.
  if (const auto information = StartInformation(argc, argv)) {
    std::fputs(information->c_str(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  // Qt reads this variable while constructing QApplication, so it must be set first.
  if (auto platform = PreferredPlatform(CurrentPlatformEnvironment()))
    qputenv("QT_QPA_PLATFORM", *platform);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("kobune"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/kobune.svg")));
  return RunKobune(ParseStartOptions(QApplication::arguments().mid(1)), RunSetupMode);
}

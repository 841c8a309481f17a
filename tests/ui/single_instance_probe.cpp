// Holds the single-instance lock for the single-instance tests: prints "locked" once it holds the
// lock and keeps it until its standard input closes; exits with 3 at once when another process
// holds it. With "--handover" it also takes files as the running kobune does, and prints each
// as "file NAME".
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cstdio>
#include <iostream>
#include <string>

#include "ui/file_handover.h"
#include "ui/single_instance.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  TSingleInstance instance;
  if (!instance.Acquire()) return 3;
  if (QCoreApplication::arguments().contains(QStringLiteral("--handover"))) {
    TFileHandoverServer handover;
    if (!handover.Listen()) return 4;
    handover.SetReceiver([](const QString& fileName) {
      std::printf("file %s\n", fileName.toLocal8Bit().constData());
      std::fflush(stdout);
    });
    std::puts("locked");
    std::fflush(stdout);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&input] {
      char buffer[256];
      if (read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
        input.setEnabled(false);
        QCoreApplication::quit();
      }
    });
    return QCoreApplication::exec();
  }
  std::puts("locked");
  std::fflush(stdout);
  std::string line;
  while (std::getline(std::cin, line)) {
  }
  return 0;
}

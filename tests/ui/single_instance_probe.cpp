// Holds the single-instance lock for the single-instance test: prints "locked" once it holds the
// lock and keeps it until its standard input closes; exits with 3 at once when another process
// holds it.
#include <QCoreApplication>
#include <cstdio>
#include <iostream>
#include <string>

#include "ui/single_instance.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  TSingleInstance instance;
  if (!instance.Acquire()) return 3;
  std::puts("locked");
  std::fflush(stdout);
  std::string line;
  while (std::getline(std::cin, line)) {
  }
  return 0;
}

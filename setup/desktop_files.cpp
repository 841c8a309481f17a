// tsumiki-desktop-files OUT: the files setup mode writes into a user's folders, written for an
// installed kobune that is found on PATH: OUT/share holds the desktop entries, the menu folder's
// directory entry, the icons and the MIME package, OUT/xdg the menu file. The build runs it so
// that the installed tree and the Debian package ship exactly what setup mode writes.
#include <QGuiApplication>
#include <cstdio>

#include "setup/cas_registration.h"
#include "setup/desktop_places.h"
#include "setup/program_group.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fputs("usage: tsumiki-desktop-files OUT\n", stderr);
    return 64;
  }
  const QString out = QString::fromLocal8Bit(argv[1]);
  TDesktopPlaces places;
  places.program = QStringLiteral("kobune");
  places.dataHome = out + QStringLiteral("/share");
  places.configHome = out + QStringLiteral("/xdg");
  if (!InstallProgramGroup(places) || !WriteCasFileType(places)) {
    std::fprintf(stderr, "tsumiki-desktop-files: cannot write into %s\n", argv[1]);
    return 73;
  }
  return 0;
}

#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include "setup/desktop_names.h"
#include "setup/desktop_places.h"

// A user's data and configuration folders of their own, in a temporary folder, for a program
// at the given path, so that setup never writes into the real home of the machine.
class TSetupHomes {
 public:
  explicit TSetupHomes(const QString& program = QStringLiteral("/opt/tsumiki/kobune")) {
    places.program = program;
    places.dataHome = root_.filePath("data");
    places.configHome = root_.filePath("config");
  }

  bool IsValid() const { return root_.isValid(); }
  QString Path(const QString& name) const { return root_.filePath(name); }

  QByteArray Read(const QString& name) const {
    QFile file(root_.filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  void Write(const QString& name, const QByteArray& bytes) const {
    QDir().mkpath(QFileInfo(root_.filePath(name)).path());
    QFile file(root_.filePath(name));
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
  }

  // Every file that setup wrote, by its path below the temporary folder, with its bytes. The
  // caches that the desktop's tools build (the MIME database, mimeinfo.cache) are theirs and
  // left out.
  QMap<QString, QByteArray> Files() const {
    QMap<QString, QByteArray> files;
    QDirIterator it(root_.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString name = QDir(root_.path()).relativeFilePath(it.next());
      const bool cache =
          (name.startsWith("data/mime/") && !name.startsWith("data/mime/packages/")) ||
          name == "data/applications/mimeinfo.cache";
      if (!cache) files.insert(name, Read(name));
    }
    return files;
  }

  TDesktopPlaces places;

 private:
  QTemporaryDir root_;
};

// The files of each step, below the temporary folder.
inline QStringList IconFiles() {
  QStringList files{QStringLiteral("data/icons/hicolor/scalable/apps/tsumiki-kobune.svg")};
  for (const int size : {16, 24, 32, 48, 64, 128, 256})
    files << QStringLiteral("data/icons/hicolor/%1x%1/apps/tsumiki-kobune.png").arg(size);
  return files;
}
inline QStringList ProgramGroupFiles() {
  return IconFiles() + QStringList{"data/applications/tsumiki-kobune.desktop",
                                   "data/applications/tsumiki-kobune-help.desktop",
                                   "data/desktop-directories/tsumiki.directory",
                                   "config/menus/applications-merged/tsumiki.menu"};
}
inline QStringList CasRegistrationFiles() {
  return IconFiles() + QStringList{"data/mime/packages/tsumiki-casl.xml",
                                   "data/applications/tsumiki-casl-source.desktop",
                                   "config/mimeapps.list"};
}

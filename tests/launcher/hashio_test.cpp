#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The real hashio, copied into folders of the test's own beside (or away from) a stand-in for
// kobune that writes down its arguments and then waits until the test lets it go: hashio ends
// meanwhile, so it does not wait for the program it started.
class HashioTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void startsTheKobuneBesideIt();
  void startsTheKobuneOnThePath();

 private:
  QString Place(const QString& folder, const QString& name, const QByteArray& script = {}) {
    QDir().mkpath(dir_->filePath(folder));
    const QString path = dir_->filePath(folder + '/' + name);
    if (script.isEmpty()) {
      QFile::copy(HASHIO_EXECUTABLE, path);
    } else {
      QFile file(path);
      if (file.open(QIODevice::WriteOnly)) file.write(script);
    }
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
  }
  void FakeKobune(const QString& folder) {
    Place(folder, "kobune",
          "#!/bin/sh\n"
          "for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > \"$MARKER.new\"\n"
          "mv \"$MARKER.new\" \"$MARKER\"\n"
          "read line < \"$RELEASE\"\n");
  }
  // Runs hashio with arguments, which it ignores; true when it has ended with exit code 0.
  bool RunHashio(const QString& hashio, const QString& path) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PATH", path);
    env.insert("MARKER", Marker());
    env.insert("RELEASE", Release());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(dir_->path());
    process.start(hashio, {"/SETUP", "ignored.cas"});
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
  }
  // The stand-in's arguments, once it has written them down.
  QByteArray StartedWith() {
    if (!QTest::qWaitFor([&] { return QFile::exists(Marker()); }, 30000)) return "not started";
    QFile file(Marker());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  QString Marker() const { return dir_->filePath("started"); }
  QString Release() const { return dir_->filePath("release"); }

  std::unique_ptr<QTemporaryDir> dir_;
};

void HashioTest::init() {
  dir_ = std::make_unique<QTemporaryDir>();
  QCOMPARE(::mkfifo(QFile::encodeName(Release()).constData(), 0600), 0);
}

void HashioTest::cleanup() {
  // Lets the stand-in go: once it has started it opens the pipe, and opening the other end
  // waits for that; a stand-in that never started has nothing to let go.
  const int flags = QFile::exists(Marker()) ? O_WRONLY : O_WRONLY | O_NONBLOCK;
  const int fd = ::open(QFile::encodeName(Release()).constData(), flags);
  if (fd >= 0) ::close(fd);
}

void HashioTest::startsTheKobuneBesideIt() {
  const QString hashio = Place("unpacked build", "hashio");
  FakeKobune("unpacked build");
  FakeKobune("on path");  // the one beside hashio comes first
  QVERIFY(RunHashio(hashio, dir_->filePath("on path") + ":/usr/bin:/bin"));
  QCOMPARE(StartedWith(), QByteArray("[/SETUP]\n"));
}

void HashioTest::startsTheKobuneOnThePath() {
  const QString hashio = Place("launcher", "hashio");
  FakeKobune("on path");
  QVERIFY(RunHashio(hashio, "/nonexistent:" + dir_->filePath("on path") + ":/usr/bin:/bin"));
  QCOMPARE(StartedWith(), QByteArray("[/SETUP]\n"));
}

QTEST_GUILESS_MAIN(HashioTest)
#include "hashio_test.moc"

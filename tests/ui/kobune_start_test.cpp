#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Starts the real program, with a runtime directory and a settings file of its own.
class KobuneStartTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void secondInstanceEndsAtOnceAndLeavesTheSettings();

 private:
  void Prepare(QProcess& process) const;

  std::unique_ptr<QTemporaryDir> dir_;
  QProcess first_;
};

void KobuneStartTest::init() {
  dir_ = std::make_unique<QTemporaryDir>();
  QVERIFY(dir_->isValid());
}

void KobuneStartTest::cleanup() {
  if (first_.state() != QProcess::NotRunning) {
    first_.kill();
    first_.waitForFinished();
  }
}

void KobuneStartTest::Prepare(QProcess& process) const {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("XDG_RUNTIME_DIR", dir_->path());
  env.insert("KOBUNE_INI", dir_->filePath("kobune.ini"));
  // Setup mode would write into the user's folders: here they are the test's own.
  env.insert("XDG_DATA_HOME", dir_->filePath("data"));
  env.insert("XDG_CONFIG_HOME", dir_->filePath("config"));
  env.insert("QT_QPA_PLATFORM", "offscreen");
  process.setProcessEnvironment(env);
  process.setProgram(KOBUNE_EXECUTABLE);
}

void KobuneStartTest::secondInstanceEndsAtOnceAndLeavesTheSettings() {
  Prepare(first_);
  first_.start();
  QVERIFY(first_.waitForStarted());
  // The running instance has taken the lock and written its speed bar size.
  QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir_->filePath("kobune.ini")), 30000);
  QVERIFY(QFile::exists(dir_->filePath("kobune.lock")));
  QFile ini(dir_->filePath("kobune.ini"));
  QVERIFY(ini.open(QIODevice::ReadOnly));
  const QByteArray before = ini.readAll();
  ini.close();

  QProcess second;
  Prepare(second);
  second.setArguments({"/SETUP"});  // not even setup mode runs beside another instance
  second.start();
  QVERIFY(second.waitForFinished(30000));
  QCOMPARE(second.exitStatus(), QProcess::NormalExit);
  QCOMPARE(second.exitCode(), 0);
  QCOMPARE(second.readAllStandardError(), QByteArray());
  QVERIFY(ini.open(QIODevice::ReadOnly));
  QCOMPARE(ini.readAll(), before);
  QCOMPARE(first_.state(), QProcess::Running);
  QVERIFY(!QFileInfo::exists(dir_->filePath("data")));
  QVERIFY(!QFileInfo::exists(dir_->filePath("config")));
}

QTEST_GUILESS_MAIN(KobuneStartTest)
#include "kobune_start_test.moc"

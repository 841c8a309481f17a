/*
 * Checks that one process at a time can hold the application's lock, using a helper program as the
 * other process. StartHolder() returns once the helper has reported the lock, and RunSecond() then
 * tries to take it and returns the exit code: 3 when refused, 0 when it got the lock. Both pass on
 * the same environment, so their processes meet in the directory made by init().
 */
#include "ui/single_instance.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Each case runs real processes that share one runtime directory.
class SingleInstanceTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void secondInstanceEndsAtOnce();
  void lockIsFreeAgainAfterANormalEnd();
  void crashedInstanceDoesNotBlockTheNextStart();
  void lockLivesInTheRuntimeDirectory();

 private:
  // Starts a probe and waits until it holds the lock.
  void StartHolder(QProcess& process);
  // Gives the exit code of a second probe, or -1 if it has not ended within 30 seconds.
  int RunSecond();

  std::unique_ptr<QTemporaryDir> runtime_;
  QProcessEnvironment env_;
};

void SingleInstanceTest::init() {
  runtime_ = std::make_unique<QTemporaryDir>();
  QVERIFY(runtime_->isValid());
  env_ = QProcessEnvironment::systemEnvironment();
  // This changes the environment handed to the probes, not that of the test process itself.
  env_.insert("XDG_RUNTIME_DIR", runtime_->path());
}

void SingleInstanceTest::StartHolder(QProcess& process) {
  process.setProcessEnvironment(env_);
  process.start(QCoreApplication::applicationDirPath() + "/single_instance_probe");
  QVERIFY(process.waitForStarted());
  QVERIFY(process.waitForReadyRead(30000));
  QCOMPARE(process.readAllStandardOutput().trimmed(), QByteArray("locked"));
}

int SingleInstanceTest::RunSecond() {
  QProcess second;
  second.setProcessEnvironment(env_);
  second.start(QCoreApplication::applicationDirPath() + "/single_instance_probe");
  // With its input closed, a probe that gets the lock reaches the end of input and exits with 0
  // instead of holding on.
  second.closeWriteChannel();
  if (!second.waitForFinished(30000)) return -1;
  return second.exitCode();
}

void SingleInstanceTest::secondInstanceEndsAtOnce() {
  QProcess first;
  StartHolder(first);
  QCOMPARE(RunSecond(), 3);
  first.closeWriteChannel();
  QVERIFY(first.waitForFinished(30000));
  QCOMPARE(first.exitCode(), 0);
}

void SingleInstanceTest::lockIsFreeAgainAfterANormalEnd() {
  QProcess first;
  StartHolder(first);
  first.closeWriteChannel();
  QVERIFY(first.waitForFinished(30000));
  QCOMPARE(RunSecond(), 0);
}

void SingleInstanceTest::crashedInstanceDoesNotBlockTheNextStart() {
  QProcess first;
  StartHolder(first);
  first.kill();
  // The holder must be gone before the next start, or its lock would still be a live one.
  QVERIFY(first.waitForFinished(30000));
  QVERIFY(QFile::exists(runtime_->filePath("kobune.lock")));  // left behind
  QCOMPARE(RunSecond(), 0);
}

void SingleInstanceTest::lockLivesInTheRuntimeDirectory() {
  // Here the test process takes the lock itself, so its own environment needs the directory that
  // the probe gets through env_.
  qputenv("XDG_RUNTIME_DIR", runtime_->path().toLocal8Bit());
  QCOMPARE(TSingleInstance::DefaultLockFile(), runtime_->filePath("kobune.lock"));
  TSingleInstance mine;
  QVERIFY(mine.Acquire());
  QVERIFY(mine.Acquire());  // asking again keeps it
  QCOMPARE(RunSecond(), 3);
}

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"

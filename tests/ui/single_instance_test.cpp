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
  void secondStartHandsItsFileToTheRunningInstance();
  void aFileNobodyTakesIsReported();

 private:
  // Starts a probe and waits until it holds the lock.
  void StartHolder(QProcess& process, const QStringList& arguments = {});
  int RunSecond();
  // The real program started beside the holder, in the folder, with the arguments.
  void RunKobune(QProcess& second, const QString& folder, const QStringList& arguments) const;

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

void SingleInstanceTest::StartHolder(QProcess& process, const QStringList& arguments) {
  process.setProcessEnvironment(env_);
  process.start(QCoreApplication::applicationDirPath() + "/single_instance_probe", arguments);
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

void SingleInstanceTest::RunKobune(QProcess& second, const QString& folder,
                                   const QStringList& arguments) const {
  QProcessEnvironment env = env_;
  env.insert("KOBUNE_INI", runtime_->filePath("kobune.ini"));
  env.insert("QT_QPA_PLATFORM", "offscreen");
  second.setProcessEnvironment(env);
  second.setWorkingDirectory(folder);
  second.start(KOBUNE_EXECUTABLE, arguments);
  QVERIFY(second.waitForFinished(30000));
  QCOMPARE(second.exitStatus(), QProcess::NormalExit);
}

// The second start ends at once; the first existing file it names, resolved against its own
// folder, goes to the running instance. Setup mode, and a start without an existing file,
// hand nothing over.
void SingleInstanceTest::secondStartHandsItsFileToTheRunningInstance() {
  QProcess first;
  StartHolder(first, {"--handover"});
  const QDir folder(runtime_->path());
  QVERIFY(folder.mkpath("work/sub"));
  for (const char* name : {"work/sub/A.CAS", "work/B.CAS"}) {
    QFile file(folder.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
  }
  for (const QStringList& nothing :
       {QStringList{"/SETUP", "B.CAS"}, QStringList{"missing.cas"}, QStringList{}}) {
    QProcess second;
    RunKobune(second, folder.filePath("work"), nothing);
    QCOMPARE(second.exitCode(), 0);
  }
  QProcess second;
  RunKobune(second, folder.filePath("work"), {"missing.cas", "sub/A.CAS", "B.CAS"});
  QCOMPARE(second.exitCode(), 0);
  QCOMPARE(second.readAllStandardError(), QByteArray());
  QTRY_VERIFY_WITH_TIMEOUT(first.canReadLine(), 30000);
  QCOMPARE(first.readAllStandardOutput(),
           "file " + folder.filePath("work/sub/A.CAS").toLocal8Bit() + "\n");
  first.closeWriteChannel();
  QVERIFY(first.waitForFinished(30000));
  QCOMPARE(first.exitCode(), 0);
}

// A running instance that takes no files (this one only holds the lock): the second start
// says so and ends with an error.
void SingleInstanceTest::aFileNobodyTakesIsReported() {
  QProcess first;
  StartHolder(first);
  QFile file(runtime_->filePath("A.CAS"));
  QVERIFY(file.open(QIODevice::WriteOnly));
  QProcess second;
  RunKobune(second, runtime_->path(), {"A.CAS"});
  QCOMPARE(second.exitCode(), 1);
  QVERIFY(second.readAllStandardError().contains(runtime_->filePath("A.CAS").toLocal8Bit()));
  first.closeWriteChannel();
  QVERIFY(first.waitForFinished(30000));
}

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"

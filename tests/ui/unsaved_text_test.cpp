// The real program's unsaved text when it ends other than by File → Exit: killed, it leaves a
// recovery copy that the next start offers; ended by SIGTERM or SIGHUP it keeps the text in the
// copy without asking and writes its settings as File → Exit does.
#include <signal.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "app/recovery_copy.h"

class UnsavedTextTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void aKilledProgramsTextIsOfferedAtTheNextStart();
  void endingFromOutsideKeepsTheTextAndTheSettings_data();
  void endingFromOutsideKeepsTheTextAndTheSettings();

 private:
  void Start(QProcess& process, const QStringList& arguments) const;
  // Reads the program's lines until one starts with the prefix; that line, or empty.
  static QString WaitForLine(QProcess& process, const QString& prefix);
  static void End(QProcess& process, int signal);
  std::filesystem::path Copy() const {
    return RecoveryFile(dir_->filePath("state/kobune").toStdString());
  }
  QByteArray Ini() const;

  std::unique_ptr<QTemporaryDir> dir_;
  QString source_;
  QProcess program_;
};

void UnsavedTextTest::init() {
  dir_ = std::make_unique<QTemporaryDir>();
  QVERIFY(dir_->isValid());
  QVERIFY(QDir(dir_->path()).mkdir("src"));
  source_ = dir_->filePath("src/a.cas");
  QFile file(source_);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("A START\r\n RET\r\n END\r\n");
}

void UnsavedTextTest::cleanup() {
  if (program_.state() != QProcess::NotRunning) {
    program_.kill();
    program_.waitForFinished();
  }
}

void UnsavedTextTest::Start(QProcess& process, const QStringList& arguments) const {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("XDG_RUNTIME_DIR", dir_->filePath("run"));
  env.insert("XDG_STATE_HOME", dir_->filePath("state"));
  env.insert("XDG_CONFIG_HOME", dir_->filePath("config"));
  env.insert("XDG_DATA_HOME", dir_->filePath("data"));
  env.insert("KOBUNE_INI", dir_->filePath("kobune.ini"));
  env.insert("QT_QPA_PLATFORM", "offscreen");
  QDir().mkpath(dir_->filePath("run"));
  QFile::setPermissions(dir_->filePath("run"),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  process.setProcessEnvironment(env);
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process.start(KOBUNE_LIFE_PROBE, arguments);
  QVERIFY(process.waitForStarted());
}

QString UnsavedTextTest::WaitForLine(QProcess& process, const QString& prefix) {
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < 60000) {
    while (process.canReadLine()) {
      QString line = QString::fromUtf8(process.readLine());
      if (line.endsWith(u'\n')) line.chop(1);
      if (line.startsWith(prefix)) return line;
    }
    if (!process.waitForReadyRead(1000) && process.state() == QProcess::NotRunning) break;
  }
  return {};
}

void UnsavedTextTest::End(QProcess& process, int signal) {
  ::kill(static_cast<pid_t>(process.processId()), signal);
  QVERIFY(process.waitForFinished(60000));
}

QByteArray UnsavedTextTest::Ini() const {
  QFile ini(dir_->filePath("kobune.ini"));
  return ini.open(QIODevice::ReadOnly) ? ini.readAll() : QByteArray();
}

void UnsavedTextTest::aKilledProgramsTextIsOfferedAtTheNextStart() {
  Start(program_, {"--probe-type=X", source_});
  QCOMPARE(WaitForLine(program_, "typed"), QStringLiteral("typed"));
  // A few seconds after the change the copy is there: in the state folder, the user's alone.
  QTRY_VERIFY_WITH_TIMEOUT(std::filesystem::exists(Copy()), 30000);
  std::optional<TRecoveryCopy> copy = ReadRecoveryCopy(Copy());
  QVERIFY(copy);
  QCOMPARE(QString::fromStdString(copy->FileName), source_);
  QCOMPARE(copy->Text, std::string("XA START\n RET\n END\n"));
  QCOMPARE(QFile::permissions(QString::fromStdString(Copy().string())),
           QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
               QFileDevice::WriteUser);
  program_.kill();
  QVERIFY(program_.waitForFinished());
  // Nothing was written beside the student's file, nor into it.
  QCOMPARE(
      QDir(dir_->filePath("src")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
      QStringList{"a.cas"});
  QFile file(source_);
  QVERIFY(file.open(QIODevice::ReadOnly));
  QCOMPARE(file.readAll(), QByteArray("A START\r\n RET\r\n END\r\n"));

  // The next start names the file; restored, the text is the editor's, modified, with its file,
  // and the same file named on the command line does not replace it.
  Start(program_, {"--probe-answer=yes", source_});
  const QString asked = WaitForLine(program_, "asked: ");
  QVERIFY2(asked.contains(source_), qPrintable(asked));
  QCOMPARE(WaitForLine(program_, "caption: "),
           QStringLiteral("caption: コードエディタ - ") + source_);
  QCOMPARE(WaitForLine(program_, "text: "), QStringLiteral("text: XA START |  RET |  END | "));
  QCOMPARE(WaitForLine(program_, "modified: "), QStringLiteral("modified: 1"));
  // Still unsaved: ended from outside, the program keeps the copy.
  End(program_, SIGTERM);
  QVERIFY(ReadRecoveryCopy(Copy()));

  // Discarded, the copy goes and the text with it.
  Start(program_, {"--probe-answer=no"});
  QVERIFY(!WaitForLine(program_, "asked: ").isEmpty());
  QCOMPARE(WaitForLine(program_, "reported"), QStringLiteral("reported"));
  QVERIFY(!std::filesystem::exists(Copy()));
  End(program_, SIGTERM);
  QVERIFY(!std::filesystem::exists(Copy()));
}

void UnsavedTextTest::endingFromOutsideKeepsTheTextAndTheSettings_data() {
  QTest::addColumn<int>("signal");
  QTest::newRow("SIGTERM") << SIGTERM;
  QTest::newRow("SIGHUP") << SIGHUP;
}

void UnsavedTextTest::endingFromOutsideKeepsTheTextAndTheSettings() {
  QFETCH(int, signal);
  Start(program_, {"--probe-type=X", source_});
  QCOMPARE(WaitForLine(program_, "typed"), QStringLiteral("typed"));
  // The settings of the end are not written before it.
  QVERIFY(!Ini().contains("ExtendedMode"));
  // At once, before the copy's delay: the end takes it.
  End(program_, signal);
  QCOMPARE(program_.exitStatus(), QProcess::NormalExit);
  QCOMPARE(program_.exitCode(), 0);
  const std::optional<TRecoveryCopy> copy = ReadRecoveryCopy(Copy());
  QVERIFY(copy);
  QCOMPARE(copy->Text, std::string("XA START\n RET\n END\n"));
  const QByteArray ini = Ini();
  QVERIFY2(ini.contains("ExtendedMode=0"), ini.constData());
  QVERIFY2(ini.contains("[TForm_Main]") && ini.contains("[TForm_CodeEdit]"), ini.constData());
  // The lock has gone with the program: the next start runs.
  QVERIFY(!QFile::exists(dir_->filePath("run/kobune.lock")));
}

QTEST_GUILESS_MAIN(UnsavedTextTest)
#include "unsaved_text_test.moc"

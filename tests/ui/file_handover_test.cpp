#include "ui/file_handover.h"

#include <QDialog>
#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QtConcurrent>
#include <QtTest>

// The running instance's socket, with the later start's side on another thread (it waits for
// the answer, which this thread's event loop gives).
class FileHandoverTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void filesWaitWhileBusyAndComeInOrder();
  void onlyAbsoluteNamesAreTaken();
  void aSocketLeftBehindIsTakenOver();
  void aReceiverMayRunADialog();
  void nobodyListening();

 private:
  // Hands the file over from another thread, and runs the event loop until that is done.
  bool HandOver(const QString& fileName);

  std::unique_ptr<QTemporaryDir> dir_;
  QString socket_;
};

void FileHandoverTest::init() {
  dir_ = std::make_unique<QTemporaryDir>();
  QVERIFY(dir_->isValid());
  socket_ = dir_->filePath("kobune.socket");
}

bool FileHandoverTest::HandOver(const QString& fileName) {
  QFuture<bool> done =
      QtConcurrent::run([this, fileName] { return HandOverFile(fileName, socket_); });
  while (!done.isFinished()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return done.result();
}

void FileHandoverTest::filesWaitWhileBusyAndComeInOrder() {
  TFileHandoverServer server(socket_);
  QVERIFY(server.Listen());
  // The socket is this user's alone.
  QCOMPARE(QFile::permissions(socket_) & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                          QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
           QFile::Permissions());
  QStringList opened;
  bool busy = false;
  server.SetBusyQuery([&busy] { return busy; });
  // Taken before there is a receiver: the files wait for it.
  QVERIFY(HandOver("/a/FIRST.CAS"));
  server.SetReceiver([&opened](const QString& name) { opened << name; });
  QTRY_COMPARE(opened, QStringList{"/a/FIRST.CAS"});
  busy = true;
  QVERIFY(HandOver("/a/SECOND.CAS"));
  QVERIFY(HandOver("/a/THIRD.CAS"));
  QTest::qWait(300);
  QCOMPARE(opened, QStringList{"/a/FIRST.CAS"});
  busy = false;
  QTRY_COMPARE(opened, (QStringList{"/a/FIRST.CAS", "/a/SECOND.CAS", "/a/THIRD.CAS"}));
}

// A relative name would be resolved against the running instance's folder, not the sender's.
void FileHandoverTest::onlyAbsoluteNamesAreTaken() {
  TFileHandoverServer server(socket_);
  QVERIFY(server.Listen());
  QStringList opened;
  server.SetReceiver([&opened](const QString& name) { opened << name; });
  QVERIFY(!HandOver("A.CAS"));
  QVERIFY(!HandOver(""));
  QVERIFY(HandOver("/a/name with blanks and\nbreak.CAS"));
  QTRY_COMPARE(opened, QStringList{"/a/name with blanks and\nbreak.CAS"});
}

void FileHandoverTest::aSocketLeftBehindIsTakenOver() {
  {
    QFile left(socket_);
    QVERIFY(left.open(QIODevice::WriteOnly));
  }
  TFileHandoverServer server(socket_);
  QVERIFY(server.Listen());
  QStringList opened;
  server.SetReceiver([&opened](const QString& name) { opened << name; });
  QVERIFY(HandOver("/a/A.CAS"));
  QTRY_COMPARE(opened, QStringList{"/a/A.CAS"});
}

// The save query that opening asks is a modal dialog with an event loop of its own, in which
// the connection that brought the file ends and more files come: they wait for the answer.
void FileHandoverTest::aReceiverMayRunADialog() {
  TFileHandoverServer server(socket_);
  QVERIFY(server.Listen());
  QStringList opened;
  bool second = false;
  server.SetReceiver([&](const QString& name) {
    opened << name;
    if (!second) {
      second = true;
      QVERIFY(HandOver("/a/SECOND.CAS"));
    }
    QDialog dialog;
    QTimer::singleShot(300, &dialog, &QDialog::accept);
    dialog.exec();
    opened << "answered";
  });
  // The name comes a while after the connection, so that it is read in the connection's own
  // signal.
  QFuture<QByteArray> slow = QtConcurrent::run([this] {
    QLocalSocket connection;
    connection.connectToServer(socket_);
    if (!connection.waitForConnected(5000)) return QByteArray("not connected");
    QThread::msleep(300);
    connection.write(QByteArray("/a/FIRST.CAS", 13));
    connection.waitForBytesWritten(5000);
    connection.waitForReadyRead(5000);
    return connection.readAll();
  });
  while (!slow.isFinished()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  QCOMPARE(slow.result(), QByteArray("taken\n"));
  QTRY_COMPARE(opened, (QStringList{"/a/FIRST.CAS", "answered", "/a/SECOND.CAS", "answered"}));
}

void FileHandoverTest::nobodyListening() {
  QVERIFY(!HandOverFile("/a/A.CAS", socket_, 300));
}

QTEST_MAIN(FileHandoverTest)
#include "file_handover_test.moc"

#include "ui/file_handover.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QScopedValueRollback>
#include <QThread>

#include "ui/single_instance.h"

#if defined(Q_OS_UNIX)
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>
#endif

namespace {

// A file name ends with a zero byte, which no file name holds. The reply is one line.
constexpr char kEnd = '\0';
constexpr char kTaken[] = "taken\n";
constexpr char kRefused[] = "refused\n";
// Far more than the longest file name a system takes; a longer message is no file name.
constexpr qint64 kMaxMessageBytes = 64 * 1024;
// A connection that sends no whole name within this time is dropped.
constexpr int kConnectionMilliseconds = 5000;

// Whether the process at the other end of the connection runs as this user. Linux tells the
// peer's credentials; other Unix systems tell its user through getpeereid. Elsewhere the
// socket's access option alone keeps other users out.
bool PeerIsThisUser(const QLocalSocket& connection) {
#if defined(Q_OS_LINUX)
  ucred credentials{};
  socklen_t length = sizeof credentials;
  return getsockopt(static_cast<int>(connection.socketDescriptor()), SOL_SOCKET, SO_PEERCRED,
                    &credentials, &length) == 0 &&
         credentials.uid == geteuid();
#elif defined(Q_OS_UNIX)
  uid_t user = 0;
  gid_t group = 0;
  return getpeereid(static_cast<int>(connection.socketDescriptor()), &user, &group) == 0 &&
         user == geteuid();
#else
  Q_UNUSED(connection);
  return true;
#endif
}

}  // namespace

QString DefaultHandoverSocket() {
  return TSingleInstance::RuntimeFolder() + QStringLiteral("/kobune.socket");
}

TFileHandoverServer::TFileHandoverServer(QString socket) : socket_(std::move(socket)) {
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, &TFileHandoverServer::Accept);
  retry_.setInterval(200);
  connect(&retry_, &QTimer::timeout, this, &TFileHandoverServer::Deliver);
}

TFileHandoverServer::~TFileHandoverServer() {
  server_.close();
}

bool TFileHandoverServer::Listen() {
  if (server_.listen(socket_)) return true;
  if (server_.serverError() != QAbstractSocket::AddressInUseError) return false;
  QLocalServer::removeServer(socket_);
  return server_.listen(socket_);
}

void TFileHandoverServer::SetReceiver(std::function<void(const QString&)> receiver) {
  receiver_ = std::move(receiver);
  if (receiver_) QTimer::singleShot(0, this, &TFileHandoverServer::Deliver);
}

void TFileHandoverServer::SetBusyQuery(std::function<bool()> busy) {
  busy_ = std::move(busy);
}

void TFileHandoverServer::Accept() {
  while (QLocalSocket* connection = server_.nextPendingConnection()) {
    connect(connection, &QLocalSocket::disconnected, connection, &QObject::deleteLater);
    if (!PeerIsThisUser(*connection)) {
      connection->abort();
      continue;
    }
    connect(connection, &QLocalSocket::readyRead, this, [this, connection] { Read(connection); });
    QTimer::singleShot(kConnectionMilliseconds, connection, [connection] { connection->abort(); });
    Read(connection);
  }
}

void TFileHandoverServer::Read(QLocalSocket* connection) {
  const QByteArray received = connection->peek(kMaxMessageBytes + 1);
  const qsizetype end = received.indexOf(kEnd);
  if (end < 0) {
    if (received.size() > kMaxMessageBytes) connection->abort();
    return;
  }
  const QString fileName = QFile::decodeName(connection->read(end));
  connection->read(1);
  // The sender resolves a relative name against its own folder; this instance's folder may be
  // another.
  const bool taken = QDir::isAbsolutePath(fileName);
  if (taken) pending_ << fileName;
  connection->write(taken ? kTaken : kRefused);
  connection->disconnectFromServer();
  // From the event loop, not from inside the connection's signal: the receiver's dialogs run
  // an event loop of their own, in which the connection ends and goes.
  if (taken) QTimer::singleShot(0, this, &TFileHandoverServer::Deliver);
}

void TFileHandoverServer::Deliver() {
  // A receiver's dialog runs the event loop, in which more files may come: they wait until it
  // has returned, and this loop takes them then.
  if (delivering_) return;
  const QScopedValueRollback delivering(delivering_, true);
  while (!pending_.isEmpty() && receiver_) {
    if (busy_ && busy_()) {
      retry_.start();
      return;
    }
    receiver_(pending_.takeFirst());
  }
  retry_.stop();
}

bool HandOverFile(const QString& fileName, const QString& socket, int timeoutMilliseconds) {
  const QDeadlineTimer deadline(timeoutMilliseconds);
  QLocalSocket connection;
  // The running instance takes the lock a moment before it listens.
  for (;;) {
    connection.connectToServer(socket);
    if (connection.waitForConnected(static_cast<int>(deadline.remainingTime()))) break;
    if (deadline.hasExpired()) return false;
    QThread::msleep(50);
  }
  if (!PeerIsThisUser(connection)) return false;
  connection.write(QFile::encodeName(fileName) + kEnd);
  if (!connection.waitForBytesWritten(static_cast<int>(deadline.remainingTime()))) return false;
  QByteArray reply;
  while (!reply.contains('\n')) {
    if (connection.bytesAvailable() == 0 &&
        !connection.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
      break;
    reply += connection.readAll();
  }
  return reply == kTaken;
}

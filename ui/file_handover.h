#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>

class QLocalSocket;

// How a later start of kobune hands the file it names to the kobune that runs: over a local
// socket beside the single-instance lock, one absolute file name a connection. Only this user
// reaches it: the socket is made accessible to its owner alone, and each side checks that the
// process at the other end runs as this user (where the system tells).

// The socket in the user's runtime directory, beside the lock.
QString DefaultHandoverSocket();

// The running instance's side.
class TFileHandoverServer : public QObject {
  Q_OBJECT
 public:
  explicit TFileHandoverServer(QString socket = DefaultHandoverSocket());
  ~TFileHandoverServer() override;

  // Listens on the socket. A socket that an instance left behind is taken over: only the
  // holder of the single-instance lock listens. False when it cannot listen.
  bool Listen();
  QString SocketName() const { return socket_; }

  // The files handed over go to the receiver one at a time, in the order they came, each when
  // `busy` says no (a modal dialog is open, and with it out of reach the File menu that a
  // handed file stands for). Files that come while there is no receiver wait for one.
  void SetReceiver(std::function<void(const QString& fileName)> receiver);
  void SetBusyQuery(std::function<bool()> busy);

 private:
  void Accept();
  void Read(QLocalSocket* connection);
  void Deliver();

  QString socket_;
  QLocalServer server_;
  QStringList pending_;
  QTimer retry_;
  std::function<void(const QString&)> receiver_;
  std::function<bool()> busy_;
  bool delivering_ = false;
};

// The later start's side: hands the file (an absolute name) to the running instance and waits
// until it has taken it, trying to connect for a while in case that instance is still starting.
// False when no instance took it within the time.
bool HandOverFile(const QString& fileName, const QString& socket = DefaultHandoverSocket(),
                  int timeoutMilliseconds = 3000);

#include "ui/outside_end.h"

#include <fcntl.h>
#include <unistd.h>

#include <QEvent>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP};
int signalPipe[2] = {-1, -1};

void WriteSignal(int) {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
  errno = saved;
}

void SetHandler(void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int number : kSignals) ::sigaction(number, &action, nullptr);
}

}  // namespace

TOutsideEnd::TOutsideEnd(std::function<void()> keep, std::function<void()> end)
    : keep_(std::move(keep)), end_(std::move(end)) {
  if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) == 0) {
    notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TOutsideEnd::SignalArrived);
    SetHandler(WriteSignal);
  }
  // The session manager asks for the data first, then (unless the end is cancelled) tells the
  // program to quit. Its quit would ask every window to close, which the code viewer refuses,
  // so it ends the program as File → Exit does instead. A request to save the state alone is a
  // checkpoint, which may come at any time: the copy's timer keeps the text then.
  if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    connect(application, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager&) { SessionEnding(); });
    application->installEventFilter(this);
  }
}

void TOutsideEnd::SessionEnding() {
  keep_();
  sessionEnding_ = true;
}

bool TOutsideEnd::eventFilter(QObject* watched, QEvent* event) {
  if (sessionEnding_ && event->type() == QEvent::Quit && watched == QCoreApplication::instance()) {
    asked_ = true;
    end_();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

TOutsideEnd::~TOutsideEnd() {
  if (!notifier_) return;
  SetHandler(SIG_DFL);
  delete notifier_;
  ::close(signalPipe[0]);
  ::close(signalPipe[1]);
  signalPipe[0] = signalPipe[1] = -1;
}

void TOutsideEnd::SignalArrived() {
  char bytes[16];
  while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
  }
  if (asked_) return;
  asked_ = true;
  // A program that does not come to its end in time can still be ended by a second signal.
  SetHandler(SIG_DFL);
  keep_();
  end_();
}

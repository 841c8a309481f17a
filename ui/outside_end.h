#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

// The ends that come from outside the program: SIGTERM, SIGHUP and the desktop session's end.
// A signal reaches the event loop through a pipe (the handler only writes a byte into it, which
// is all a signal handler may safely do) and then calls `keep`, which takes what must survive,
// and `end`; a second signal of either kind, while that end is under way, has its default
// effect. The session manager's request to commit the data calls `keep` (the session's end may
// still be cancelled), and its quit that follows calls `end`. While the object exists the
// handlers are installed.
class TOutsideEnd : public QObject {
 public:
  TOutsideEnd(std::function<void()> keep, std::function<void()> end);
  ~TOutsideEnd() override;

  // Whether an end has been asked for: one asked before the event loop runs must still end it.
  bool Asked() const { return asked_; }
  // What the session manager's request to commit the data does: `keep`, and from now on a quit
  // of the application is its end.
  void SessionEnding();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SignalArrived();

  std::function<void()> keep_;
  std::function<void()> end_;
  QSocketNotifier* notifier_ = nullptr;
  bool asked_ = false;
  bool sessionEnding_ = false;
};

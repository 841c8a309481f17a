#include "ui/changes_timer.h"

#include "app/app_manager.h"

TChangesTimer::TChangesTimer(TAppManager& manager) : manager_(manager) {
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, &TChangesTimer::Show);
}

void TChangesTimer::Schedule(std::chrono::milliseconds delay) {
  if (delay.count() <= 0) {
    // A posted call runs in the very next event pass, which a zero timer need not.
    timer_.stop();
    if (posted_) return;
    posted_ = true;
    QMetaObject::invokeMethod(this, &TChangesTimer::Show, Qt::QueuedConnection);
  } else if (!posted_ && (!timer_.isActive() || timer_.remainingTimeAsDuration() > delay)) {
    // With 10 ms left, a request for 5 restarts the timer and one for 30 is dropped.
    timer_.start(delay);
  }
}

void TChangesTimer::Show() {
  // Cleared before ShowChanges, so that a request made during it can post again.
  posted_ = false;
  timer_.stop();
  manager_.ShowChanges();
}

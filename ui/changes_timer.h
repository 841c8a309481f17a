#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>

class TAppManager;

// Shows the manager's changes (TAppManager::ShowChanges) from the Qt event loop, when the manager
// asks: at the next event pass, or after the rest of a screen frame during a run. The front end
// makes Schedule the manager's scheduler and takes it back before the timer goes.
class TChangesTimer : public QObject {
  Q_OBJECT
 public:
  explicit TChangesTimer(TAppManager& manager);
  TChangesTimer(const TChangesTimer&) = delete;
  TChangesTimer& operator=(const TChangesTimer&) = delete;

  // Shows the changes once the delay is over (at the next event pass when it is zero).
  void Schedule(std::chrono::milliseconds delay);

 private:
  void Show();

  TAppManager& manager_;
  QTimer timer_;
  bool posted_ = false;  // a showing at the next event pass is on its way
};

#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>

class TAppManager;

// Shows the manager's changes (TAppManager::ShowChanges) from the Qt event loop, when the manager
// asks: at the next event pass, or after the rest of a screen frame during a run. It installs
// itself as the manager's scheduler for as long as it lives.
class TChangesTimer : public QObject {
  Q_OBJECT
 public:
  explicit TChangesTimer(TAppManager& manager);
  ~TChangesTimer() override;
  TChangesTimer(const TChangesTimer&) = delete;
  TChangesTimer& operator=(const TChangesTimer&) = delete;

 private:
  void Schedule(std::chrono::milliseconds delay);
  void Show();

  TAppManager& manager_;
  QTimer timer_;
  bool posted_ = false;  // a showing at the next event pass is on its way
};

// The elapsed-time display of a run: the main window's timer shows the whole seconds since the
// run began as status text.

#include "app/app_manager.h"
#include "app/app_texts.h"

void TAppManager::StartElapsedTime() {
  startTick_ = clock_();
  links_.MainWindow()->StartElapsedTimer(1000);
}

void TAppManager::StopElapsedTime() {
  links_.MainWindow()->StopElapsedTimer();
  links_.SetStatusText("");
}

void TAppManager::ShowElapsedTime() {
  const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(clock_() - startTick_);
  links_.SetStatusText(ElapsedTimeText(elapsed.count()));
}

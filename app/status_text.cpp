// The one status-text routine: the text goes to the status panel of the active code editor,
// code viewer or memory viewer, otherwise into the main window's caption between dashes.

#include "app/app_manager.h"
#include "app/app_texts.h"

std::string TAppManager::GetStatusText() const {
  if (const auto* window = dynamic_cast<const TStatusWindowView*>(activeWindow_)) {
    return window->StatusText();
  }
  return mainWindow_ ? mainWindow_->Caption() : std::string();
}

void TAppManager::SetStatusText(const std::string& text) {
  // A minimized window's panel cannot be seen: the caption shows the text as well.
  if (activeWindow_ && activeWindow_->IsMinimized() && mainWindow_) {
    mainWindow_->SetCaption(MainCaptionFor(text));
  }
  if (auto* window = dynamic_cast<TStatusWindowView*>(activeWindow_)) {
    window->SetStatusText(text);
  } else if (mainWindow_) {
    mainWindow_->SetCaption(MainCaptionFor(text));
  }
}

void TAppManager::SetActiveWindow(TWindowView* window) {
  const std::string text = GetStatusText();
  SetStatusText("");
  activeWindow_ = window;
  SetStatusText(text);
}

void TAppManager::StartElapsedTime() {
  startTick_ = clock_();
  mainWindow_->StartElapsedTimer(1000);
}

void TAppManager::StopElapsedTime() {
  mainWindow_->StopElapsedTimer();
  SetStatusText("");
}

void TAppManager::ShowElapsedTime() {
  const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(clock_() - startTick_);
  SetStatusText(ElapsedTimeText(elapsed.count()));
}

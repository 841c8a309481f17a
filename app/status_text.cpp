// The one status-text routine: the text goes to the status panel of the active code editor,
// code viewer or memory viewer, otherwise into the main window's caption between dashes.

#include "app/app_texts.h"
#include "app/window_links.h"

std::string TWindowLinks::GetStatusText() const {
  if (const auto* window = dynamic_cast<const TStatusWindowView*>(activeWindow_)) {
    return window->StatusText();
  }
  return mainWindow_ ? mainWindow_->Caption() : std::string();
}

void TWindowLinks::SetStatusText(const std::string& text) {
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

void TWindowLinks::SetActiveWindow(TWindowView* window) {
  const std::string text = GetStatusText();
  SetStatusText("");
  activeWindow_ = window;
  SetStatusText(text);
}

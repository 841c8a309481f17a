// The window links: the register window and the memory viewers, whose coming and going changes
// which notifications the machine sends, and the viewers a fast run keeps hidden.

#include "app/window_links.h"

#include <algorithm>

void TWindowLinks::SetRegisterWindow(TRegisterView* window) {
  Relink(registerWindow_, window);
  followersChanged_();
}

int TWindowLinks::AddMemoryViewer(TMemoryViewerView* viewer) {
  memoryViewers_.push_back(viewer);
  followersChanged_();
  return static_cast<int>(memoryViewers_.size()) - 1;
}

void TWindowLinks::RemoveMemoryViewer(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= memoryViewers_.size()) return;
  TMemoryViewerView* viewer = memoryViewers_[index];
  // A viewer hidden by a fast run sits in the saved list; it must not come back after its end.
  if (static_cast<std::size_t>(index) < savedMemoryViewers_.size()) {
    if (!viewer) viewer = savedMemoryViewers_[index];
    savedMemoryViewers_[index] = nullptr;
  }
  if (viewer && activeWindow_ == viewer) activeWindow_ = nullptr;
  memoryViewers_[index] = nullptr;
  followersChanged_();
}

std::vector<TMemoryViewerView*> TWindowLinks::OpenMemoryViewers() const {
  std::vector<TMemoryViewerView*> viewers;
  for (std::size_t i = 0; i < memoryViewers_.size(); ++i) {
    TMemoryViewerView* viewer = memoryViewers_[i];
    if (!viewer && i < savedMemoryViewers_.size()) viewer = savedMemoryViewers_[i];
    if (viewer) viewers.push_back(viewer);
  }
  return viewers;
}

bool TWindowLinks::AnyMemoryViewer() const {
  return std::any_of(memoryViewers_.begin(), memoryViewers_.end(),
                     [](const TMemoryViewerView* viewer) { return viewer; });
}

void TWindowLinks::HideMemoryViewers() {
  // Every viewer is kept, whatever its index.
  savedMemoryViewers_.resize(memoryViewers_.size(), nullptr);
  for (std::size_t i = 0; i < memoryViewers_.size(); ++i) {
    if (!memoryViewers_[i]) continue;
    memoryViewers_[i]->Hide();
    savedMemoryViewers_[i] = memoryViewers_[i];
    memoryViewers_[i] = nullptr;
  }
  followersChanged_();
}

void TWindowLinks::ShowMemoryViewers() {
  for (std::size_t i = 0; i < savedMemoryViewers_.size(); ++i) {
    if (!savedMemoryViewers_[i]) continue;
    memoryViewers_[i] = savedMemoryViewers_[i];
    savedMemoryViewers_[i] = nullptr;
    memoryViewers_[i]->ShowAndRebuild();
  }
  followersChanged_();
}

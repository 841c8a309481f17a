#include "app/app_manager.h"

#include <algorithm>

TAppManager::TAppManager(std::optional<std::filesystem::path> settingsFile) : machine_(*this) {
  UpdateNotificationWants();
  if (!settingsFile) return;
  settings_ = std::make_unique<TSettings>(std::move(*settingsFile));
  ApplySettings(ReadManagerSettings(settings_->Load()));
}

TAppManager::~TAppManager() {
  if (!settings_) return;
  // No window is left to show a failure: a file that cannot be written keeps its old content,
  // and the settings object says so on standard error when it goes, right after this.
  try {
    TIniFile ini = settings_->Load();
    WriteManagerSettings(ini, CurrentSettings());
    settings_->Save(ini);
  } catch (const std::exception&) {
  }
}

TManagerSettings TAppManager::CurrentSettings() const {
  return {.ExtendedMode = extendedMode_,
          .StartAddress = startAddress_,
          .TextColor = textColor_,
          .BackColor = backColor_};
}

void TAppManager::ApplySettings(const TManagerSettings& settings) {
  SetExtendedMode(settings.ExtendedMode);
  startAddress_ = settings.StartAddress;
  textColor_ = settings.TextColor;
  backColor_ = settings.BackColor;
}

void TAppManager::SetEditState(TEditState state) {
  editState_ = state;
  if (codeEditor_) codeEditor_->SetEditModeText(std::string(EditStateText(state)));
}

void TAppManager::SetExtendedMode(bool extended) {
  extendedMode_ = extended;
  if (interruptPanel_) interruptPanel_->SetLampsEnabled(extended);
  if (mainWindow_) mainWindow_->SetInterruptButtonEnabled(extended);
}

int TAppManager::AddMemoryViewer(TMemoryViewerView* viewer) {
  memoryViewers_.push_back(viewer);
  UpdateNotificationWants();
  return static_cast<int>(memoryViewers_.size()) - 1;
}

void TAppManager::RemoveMemoryViewer(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= memoryViewers_.size()) return;
  TMemoryViewerView* viewer = memoryViewers_[index];
  // A viewer hidden by a fast run sits in the saved list; it must not come back after its end.
  if (static_cast<std::size_t>(index) < savedMemoryViewers_.size()) {
    if (!viewer) viewer = savedMemoryViewers_[index];
    savedMemoryViewers_[index] = nullptr;
  }
  if (viewer && activeWindow_ == viewer) activeWindow_ = nullptr;
  memoryViewers_[index] = nullptr;
  UpdateNotificationWants();
}

void TAppManager::UpdateNotificationWants() {
  const bool viewers = std::any_of(memoryViewers_.begin(), memoryViewers_.end(),
                                   [](const TMemoryViewerView* viewer) { return viewer; });
  SetWantsNotifications(viewers, viewers || registerWindow_ != nullptr);
}

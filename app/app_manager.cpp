// The manager's construction and destruction (which read and write its settings), its options,
// and the notifications it asks of the machine.

#include "app/app_manager.h"

#include "app/case_session.h"

TAppManager::TAppManager(std::optional<std::filesystem::path> settingsFile, TFrontEnd frontEnd)
    : links_([this] { UpdateNotificationWants(); }),
      machine_(*this),
      engine_(machine_, listing_, links_, *this) {
  links_.Changes().SetOnFirstChange([this] { ScheduleChanges(); });
  links_.Changes().SetShow([this] { ShowChanges(); });
  links_.Changes().SetOnTracesChanged([this] { UpdateNotificationWants(); });
  SetStoreMarks(&links_.Changes().Marks());
  SetRegisterFollow(&links_.Changes().Follow());
  UpdateNotificationWants();
  InstallFrontEnd(std::move(frontEnd));
  if (!settingsFile) return;
  settings_ = std::make_unique<TSettings>(std::move(*settingsFile));
  ApplySettings(ReadManagerSettings(settings_->Load()));
}

void TAppManager::InstallFrontEnd(TFrontEnd frontEnd) {
  prompts_ = frontEnd.prompts;
  windowFactory_ = frontEnd.windowFactory;
  eventPump_ = frontEnd.eventPump;
  clock_ = frontEnd.clock ? std::move(frontEnd.clock)
                          : TClock([] { return std::chrono::steady_clock::now(); });
  engine_.SetEventSlice(frontEnd.eventSlice.value_or(kDefaultEventSlice));
  changesScheduler_ = std::move(frontEnd.changesScheduler);
}

TFrontEnd TAppManager::FrontEnd() const {
  return {.prompts = prompts_,
          .windowFactory = windowFactory_,
          .eventPump = eventPump_,
          .clock = clock_,
          .eventSlice = engine_.EventSlice(),
          .changesScheduler = changesScheduler_};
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
          .BackColor = backColor_,
          .StepBackMemory = stepBackMemory_};
}

void TAppManager::ApplySettings(const TManagerSettings& settings) {
  SetExtendedMode(settings.ExtendedMode);
  startAddress_ = settings.StartAddress;
  textColor_ = settings.TextColor;
  backColor_ = settings.BackColor;
  stepBackMemory_ = settings.StepBackMemory;
  engine_.SetJournalByteLimit(std::size_t{settings.StepBackMemory} << 20);
}

void TAppManager::SetExtendedMode(bool extended) {
  extendedMode_ = extended;
  if (TInterruptPanelView* panel = links_.InterruptPanel()) panel->SetLampsEnabled(extended);
  if (TMainWindowView* main = links_.MainWindow()) main->SetInterruptButtonEnabled(extended);
}

void TAppManager::UpdateNotificationWants() {
  // The windows show the latest values: the register window needs only which registers
  // changed, and the viewers which words (marked by the machine during a run of cycles). A
  // viewer's trace follows the register writes through the machine's reports
  // (NotifyRegisterFollowed).
  const bool viewers = links_.AnyMemoryViewer();
  SetWantsNotifications(viewers, viewers || links_.RegisterWindow() != nullptr, true);
}

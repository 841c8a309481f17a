#include "ui/environment.h"

#include <QApplication>

#include "ui/editor_assist.h"
#include "ui/editwin.h"
#include "ui/run_windows.h"

// The window factory, the ui context and the real prompts need the manager, so the manager is
// given their addresses before they are made: it keeps them and uses none before a command.
TEnvironment::TEnvironment(TEnvironmentParts parts)
    : recoveryFile_(std::move(parts.recoveryFile)),
      manager_(std::move(parts.settingsFile),
               {.prompts = parts.prompts ? parts.prompts : &ownPrompts_,
                .windowFactory = &windows_,
                .eventPump = &pump_,
                .clock = std::move(parts.clock),
                .eventSlice = parts.eventSlice,
                .changesScheduler =
                    [this](std::chrono::milliseconds delay) { changesTimer_.Schedule(delay); }}),
      changesTimer_(manager_),
      windows_(manager_.Links()),
      context_(windows_, manager_),
      ownPrompts_(context_),
      prompts_(parts.prompts ? *parts.prompts : ownPrompts_) {
  ownPrompts_.SetWindowLinks(&manager_.Links());
  RegisterCodeEditor();
  RegisterRunWindows(context_, manager_, prompts_);
}

// The editor's colours follow the manager's mode, and its unsaved text has its recovery copy.
void TEnvironment::RegisterCodeEditor() {
  windows_.MakeCodeEditor = [this] {
    auto* editor = new TForm_CodeEdit(context_, manager_.Links(), manager_.Settings(), manager_,
                                      prompts_, [this] { return manager_.ExtendedMode(); });
    editor->Assist()->SetStartAddressQuery([this] { return manager_.StartAddress(); });
    if (!recoveryFile_.empty()) editor->KeepRecoveryCopies(recoveryFile_);
    madeEditor_ = editor;
    return editor;
  };
}

TForm_Main& TEnvironment::MakeMainWindow(TMainWindowScreen screen) {
  mainWindow_ = std::make_unique<TForm_Main>(context_, MainWindowFaces(manager_), prompts_,
                                             std::move(screen));
  return *mainWindow_;
}

TForm_CodeEdit* TEnvironment::MadeCodeEditor() const {
  return madeEditor_.data();
}

TForm_CodeEdit* TEnvironment::EnsureCodeEditor() {
  if (!madeEditor_) windows_.CreateCodeEditor();
  return madeEditor_.data();
}

TEnvironment::~TEnvironment() {
  // The windows it made go before the manager they link into, the main window last; none is
  // made meanwhile. Deleting one window may delete others, hence the guarded list.
  manager_.SetShuttingDown(true);
  for (const QPointer<QWidget>& window : windows_.OpenWindows()) delete window.data();
  mainWindow_.reset();
  manager_.DetachFrontEnd();
}

TMainWindowFaces MainWindowFaces(TAppManager& manager) {
  return {manager.Engine(),   manager, manager, manager.Links(),
          manager.Settings(), manager, manager, manager.Machine()};
}

void DestroyOtherWindows(const QWidget* mainWindow) {
  QList<QPointer<QWidget>> windows;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window != mainWindow && !window->parentWidget()) windows << window;
  for (const QPointer<QWidget>& window : windows) delete window.data();
}

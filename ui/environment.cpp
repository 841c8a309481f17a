#include "ui/environment.h"

#include <QApplication>

#include "app/app_manager.h"
#include "ui/editor_assist.h"
#include "ui/editwin.h"
#include "ui/run_windows.h"

TEnvironment::TEnvironment(TAppManager& manager, const TMakePrompts& makePrompts,
                           std::filesystem::path recoveryFile)
    : manager_(manager),
      changesTimer_(manager),
      context_(windows_, manager),
      prompts_(makePrompts(context_)),
      recoveryFile_(std::move(recoveryFile)) {
  manager.SetPrompts(&prompts_);
  manager.SetEventPump(&pump_);
  manager.SetWindowFactory(&windows_);
  windows_.MakeCodeEditor = [this] {
    auto* editor =
        new TForm_CodeEdit(context_, manager_.Links(), manager_.Settings(), manager_, prompts_);
    editor->SetExtendedModeQuery([this] { return manager_.ExtendedMode(); });
    editor->Assist()->SetStartAddressQuery([this] { return manager_.StartAddress(); });
    if (!recoveryFile_.empty()) editor->KeepRecoveryCopies(recoveryFile_);
    madeEditor_ = editor;
    return editor;
  };
  RegisterRunWindows(context_, manager, prompts_);
}

TForm_CodeEdit* TEnvironment::EnsureCodeEditor() {
  if (!madeEditor_) windows_.CreateCodeEditor();
  return madeEditor_.data();
}

TEnvironment::~TEnvironment() {
  manager_.SetWindowFactory(nullptr);
  manager_.SetEventPump(nullptr);
  manager_.SetPrompts(nullptr);
}

void DestroyOtherWindows(const QWidget& mainWindow) {
  QList<QPointer<QWidget>> windows;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window != &mainWindow && !window->parentWidget()) windows << window;
  for (const QPointer<QWidget>& window : windows) delete window.data();
}

#pragma once

#include <QPointer>
#include <QWidget>
#include <filesystem>
#include <functional>

#include "ui/changes_timer.h"
#include "ui/qt_event_pump.h"
#include "ui/qt_window_factory.h"
#include "ui/ui_context.h"

class TAppManager;
class TForm_CodeEdit;
class TPrompts;

// The environment's windows wired to a manager as kobune wires them: the event pump, the changes
// timer, the window factory with the code editor and the run windows, the ui context, and the
// prompts, made from the context (the real dialogs open their help through it). The prompts must
// outlive the environment. When it goes the manager forgets the prompts, pump and factory. The
// code editor keeps the recovery copy of its unsaved text in `recoveryFile` (none when empty).
class TEnvironment {
 public:
  using TMakePrompts = std::function<TPrompts&(const TUiContext& context)>;
  TEnvironment(TAppManager& manager, const TMakePrompts& makePrompts,
               std::filesystem::path recoveryFile = {});
  ~TEnvironment();
  TEnvironment(const TEnvironment&) = delete;
  TEnvironment& operator=(const TEnvironment&) = delete;

  TUiContext& Context() { return context_; }
  TQtWindowFactory& Windows() { return windows_; }
  // The code editor the factory made, while it lives; null before and after.
  TForm_CodeEdit* MadeCodeEditor() const { return madeEditor_.data(); }
  // The code editor, made first when there is none.
  TForm_CodeEdit* EnsureCodeEditor();

 private:
  TAppManager& manager_;
  TQtEventPump pump_;
  TChangesTimer changesTimer_;
  TQtWindowFactory windows_;
  TUiContext context_;
  TPrompts& prompts_;
  const std::filesystem::path recoveryFile_;
  QPointer<TForm_CodeEdit> madeEditor_;
};

// Every top-level window but the main window, each saving its placement as it goes. The list is
// taken first and each entry looked at again, since a window's end may take another with it.
void DestroyOtherWindows(const QWidget& mainWindow);

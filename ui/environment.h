#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

#include "ui/changes_timer.h"
#include "ui/qt_event_pump.h"
#include "ui/qt_window_factory.h"
#include "ui/ui_context.h"

class TAppManager;
class TPrompts;

// The environment's windows wired to a manager as kobune wires them: the event pump, the changes
// timer, the window factory with the code editor and the run windows, the ui context, and the
// prompts, made from the context (the real dialogs open their help through it). The prompts must
// outlive the environment. When it goes the manager forgets the prompts, pump and factory.
class TEnvironment {
 public:
  using TMakePrompts = std::function<TPrompts&(const TUiContext& context)>;
  TEnvironment(TAppManager& manager, const TMakePrompts& makePrompts);
  ~TEnvironment();
  TEnvironment(const TEnvironment&) = delete;
  TEnvironment& operator=(const TEnvironment&) = delete;

  TUiContext& Context() { return context_; }
  TQtWindowFactory& Windows() { return windows_; }

 private:
  TAppManager& manager_;
  TQtEventPump pump_;
  TChangesTimer changesTimer_;
  TQtWindowFactory windows_;
  TUiContext context_;
  TPrompts& prompts_;
};

// Every top-level window but the main window, each saving its placement as it goes. The list is
// taken first and each entry looked at again, since a window's end may take another with it.
void DestroyOtherWindows(const QWidget& mainWindow);

#pragma once

#include <QWidget>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/app_manager.h"
#include "app/settings_location.h"
#include "ui/changes_timer.h"
#include "ui/formmain.h"
#include "ui/qt_event_pump.h"
#include "ui/qt_prompts.h"
#include "ui/qt_window_factory.h"
#include "ui/ui_context.h"

class TForm_CodeEdit;
class TPrompts;

// What the environment is made of that a test or a benchmark may give in place of the
// program's own; kobune leaves all but the recovery file as they are.
struct TEnvironmentParts {
  // The manager's settings file; std::nullopt for none (defaults, nothing written).
  std::optional<std::filesystem::path> settingsFile = DefaultSettingsFile();
  // The prompts; null: the real dialogs, on the environment's context. Given ones must
  // outlive the environment.
  TPrompts* prompts = nullptr;
  // The code editor keeps the recovery copy of its unsaved text here; none when empty.
  std::filesystem::path recoveryFile;
  // The run loop's clock; empty: the steady clock.
  TClock clock;
  // How long a run goes between two event passes; none: the manager's default.
  std::optional<std::chrono::nanoseconds> eventSlice;

  // A settings file of its own (or none) and the given prompts, all else the program's.
  static TEnvironmentParts With(std::optional<std::filesystem::path> settingsFile,
                                TPrompts& prompts) {
    TEnvironmentParts parts;
    parts.settingsFile = std::move(settingsFile);
    parts.prompts = &prompts;
    return parts;
  }
};

// The program composed as kobune runs it, in one place: the manager, the event pump, the
// changes timer, the window factory with the maker of every window (the code editor with what
// it needs, the run windows), the ui context, the prompts and, once made, the main window.
// Every window of the program, every window test and every benchmark of the windows is made
// through it. When it goes, the windows go first (the windows its factory made, then the main
// window), then the manager, which writes the settings back.
class TEnvironment {
 public:
  explicit TEnvironment(TEnvironmentParts parts = {});
  ~TEnvironment();
  TEnvironment(const TEnvironment&) = delete;
  TEnvironment& operator=(const TEnvironment&) = delete;

  TAppManager& Manager() { return manager_; }
  TUiContext& Context() { return context_; }
  TQtWindowFactory& Windows() { return windows_; }
  TPrompts& Prompts() { return prompts_; }

  // Makes the main window (there is one at most) on the given screen.
  TForm_Main& MakeMainWindow(TMainWindowScreen screen = {});
  // The main window while the environment holds it; null before it is made.
  TForm_Main* MainWindow() const { return mainWindow_.get(); }

  // The code editor the factory made, while it lives; null before and after.
  TForm_CodeEdit* MadeCodeEditor() const;
  // The code editor, made first when there is none.
  TForm_CodeEdit* EnsureCodeEditor();

 private:
  void RegisterCodeEditor();

  const std::filesystem::path recoveryFile_;
  TAppManager manager_;
  TQtEventPump pump_;
  TChangesTimer changesTimer_;
  TQtWindowFactory windows_;
  TUiContext context_;
  TQtPrompts ownPrompts_;  // the real dialogs, unless the parts give prompts
  TPrompts& prompts_;
  std::unique_ptr<TForm_Main> mainWindow_;
  QPointer<TForm_CodeEdit> madeEditor_;
};

// The manager's faces that the main window works on.
TMainWindowFaces MainWindowFaces(TAppManager& manager);

// Every top-level window but the main window, each saving its placement as it goes. The list is
// taken first and each entry looked at again, since a window's end may take another with it.
// The program's end calls it before the environment goes.
void DestroyOtherWindows(const QWidget* mainWindow);

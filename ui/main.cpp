// kobune: the Tsumiki environment. Start-up and shutdown of the program.
#include <QApplication>
#include <QIcon>
#include <cstdio>

#include "app/app_manager.h"
#include "ui/editwin.h"
#include "ui/formmain.h"
#include "ui/platform_choice.h"
#include "ui/qt_event_pump.h"
#include "ui/qt_prompts.h"
#include "ui/qt_window_factory.h"
#include "ui/run_windows.h"
#include "ui/single_instance.h"
#include "ui/start_options.h"
#include "ui/title.h"

namespace {

// Setup mode creates the desktop entries and the .CAS association; this build has none yet.
int RunSetupMode() {
  std::fputs("kobune: setup mode (/SETUP) is not available in this build.\n", stderr);
  return 1;
}

void OpenStartFile(const QString& file, TAppManager& manager, TQtWindowFactory& windows) {
  const std::string name = file.toStdString();
  if (TCodeEditorView* editor = windows.CreateCodeEditor()) {
    editor->OpenFile(name);
  } else {
    // Without an editor window the file is still the program's source: Assemble and the run
    // commands read it from disk.
    manager.SourceFileOpened(name);
  }
}

void ApplyShowCommand(QWidget& window, TShowCommand show) {
  switch (show) {
    case TShowCommand::Minimized: window.showMinimized(); break;
    case TShowCommand::Maximized: window.showMaximized(); break;
    case TShowCommand::Normal: window.showNormal(); break;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (auto platform = PreferredPlatform(CurrentPlatformEnvironment()))
    qputenv("QT_QPA_PLATFORM", *platform);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("kobune"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/kobune.svg")));
  const TStartOptions options = ParseStartOptions(QApplication::arguments().mid(1));

  // A second instance ends before it reads or writes anything, so that it cannot overwrite the
  // settings the running instance saves meanwhile.
  TSingleInstance instance;
  if (!instance.Acquire()) return 0;

  TAppManager manager;
  if (options.SetupMode()) return RunSetupMode();

  TQtPrompts prompts;
  TQtEventPump pump;
  TQtWindowFactory windows;
  manager.SetPrompts(&prompts);
  manager.SetEventPump(&pump);
  manager.SetWindowFactory(&windows);
  windows.MakeCodeEditor = [&] { return new TForm_CodeEdit(manager, prompts); };
  RegisterRunWindows(windows, manager, prompts);

  QApplication::processEvents();
  new TForm_Title;
  QApplication::processEvents();

  int result = 0;
  {
    TForm_Main mainWindow(manager, windows, prompts);
    prompts.SetParent(&mainWindow);
    const QString file = options.FirstExistingFile();
    if (!file.isEmpty()) OpenStartFile(file, manager, windows);
    ApplyShowCommand(mainWindow, options.show);
    result = QApplication::exec();
    // Every other window goes before the main window and the manager it links into, saving
    // its placement as it goes.
    for (QWidget* window : QApplication::topLevelWidgets())
      if (window != &mainWindow && !window->parentWidget()) delete window;
  }
  manager.SetWindowFactory(nullptr);
  manager.SetEventPump(nullptr);
  manager.SetPrompts(nullptr);
  return result;
}

#pragma once

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <memory>

#include "app/app_manager.h"
#include "scripted_prompts.h"
#include "ui/changes_timer.h"
#include "ui/cometout.h"
#include "ui/editwin.h"
#include "ui/environment.h"
#include "ui/formmain.h"
#include "ui/formview.h"
#include "ui/qt_window_factory.h"
#include "ui/register.h"
#include "ui/run_windows.h"
#include "ui/ui_context.h"

// The program's environment with its own settings file and scripted prompts: the manager, the
// ui context and every window's maker in its factory. Sources are assembled from files, as
// without a code editor, until a test asks for code editors.
struct TRunFixture {
  // A run passes events after every instruction.
  static TEnvironmentParts Parts(const QTemporaryDir& dir, TScriptedPrompts& prompts) {
    TEnvironmentParts parts =
        TEnvironmentParts::With(dir.filePath("kobune.ini").toStdString(), prompts);
    parts.eventSlice = std::chrono::nanoseconds(0);
    return parts;
  }

  QTemporaryDir dir;
  TScriptedPrompts prompts;
  TEnvironment environment{Parts(dir, prompts)};
  TAppManager* const manager = &environment.Manager();
  TUiContext* const context = &environment.Context();
  TQtWindowFactory& windows = environment.Windows();
  // The program's maker of code editors, which the fixture holds back until MakeCodeEditors.
  const TQtWindowFactory::TMaker<TCodeEditorWindow> codeEditorMaker = windows.MakeCodeEditor;

  TRunFixture() { windows.MakeCodeEditor = nullptr; }

  // Every window goes before the manager it links into, as when the program ends.
  ~TRunFixture() {
    manager->SetShuttingDown(true);
    DestroyOtherWindows(environment.MainWindow());
  }

  // The manager asks these prompts from now on, the windows still the fixture's; a test gives
  // the fixture's own back before it ends.
  void SetManagerPrompts(TPrompts* managerPrompts) {
    manager->ChangeFrontEndForTest([&](TFrontEnd& frontEnd) { frontEnd.prompts = managerPrompts; });
  }

  // From now on the factory makes real code editors, as the program does.
  void MakeCodeEditors() { windows.MakeCodeEditor = codeEditorMaker; }
  // The main window, as the program makes it, on a screen of the given width; by default as wide
  // as the real one, so that the register window at its right edge is not brought back onto the
  // screen. It goes with the environment.
  TForm_Main* NewMainWindow(int screenWidth = 0) {
    return &environment.MakeMainWindow(TMainWindowScreen{[screenWidth] {
      return screenWidth > 0 ? screenWidth : QGuiApplication::primaryScreen()->geometry().width();
    }});
  }

  // A window made as the program makes it, through the factory.
  TForm_CodeEdit* NewCodeEditor() { return static_cast<TForm_CodeEdit*>(codeEditorMaker()); }
  TForm_CodeView* NewCodeViewer() {
    windows.CreateCodeViewer();
    return windows.CodeViewer();
  }
  TForm_VMOut* NewOutputWindow() {
    windows.CreateOutputWindow();
    return windows.OutputWindow();
  }
  TForm_VMRegister* NewRegisterWindow() {
    windows.CreateRegisterWindow();
    return windows.RegisterWindow();
  }

  QString Write(const QString& name, const QByteArray& text) const {
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text);
    return path;
  }
  // Opens the source file and assembles it; true on success.
  bool Assemble(const QString& name, const QByteArray& text) {
    manager->SourceFileOpened(Write(name, text).toStdString());
    manager->RunCommand(TRunState::rsReady);
    return manager->GetRunState() == TRunState::rsReady;
  }
};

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
#include "ui/formmain.h"
#include "ui/formview.h"
#include "ui/qt_window_factory.h"
#include "ui/register.h"
#include "ui/run_windows.h"
#include "ui/ui_context.h"

// A manager with its own settings file, scripted prompts, the ui context and the run windows in
// its factory. Sources are assembled from files, as without a code editor.
struct TRunFixture {
  QTemporaryDir dir;
  TScriptedPrompts prompts;
  TQtWindowFactory windows;
  std::unique_ptr<TAppManager> manager;
  std::unique_ptr<TChangesTimer> changesTimer;
  std::unique_ptr<TUiContext> context;

  TRunFixture() {
    manager = std::make_unique<TAppManager>(dir.filePath("kobune.ini").toStdString());
    manager->SetPrompts(&prompts);
    manager->SetWindowFactory(&windows);
    manager->SetEventSlice(std::chrono::nanoseconds(0));
    changesTimer = std::make_unique<TChangesTimer>(*manager);
    context = std::make_unique<TUiContext>(windows, *manager);
    RegisterRunWindows(*context, *manager, prompts);
  }
  ~TRunFixture() {
    // The windows go before the manager they link into, as when the main window closes.
    manager->SetShuttingDown(true);
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
      if (!window->parentWidget()) windows << window;
    for (const QPointer<QWidget>& window : windows) delete window.data();
    context.reset();
    changesTimer.reset();
    manager.reset();
  }

  // From now on the factory makes real code editors, as the program does.
  void MakeCodeEditors() {
    windows.MakeCodeEditor = [this] {
      return new TForm_CodeEdit(*context, manager->Links(), manager->Settings(), *manager, prompts);
    };
  }
  // The main window on a screen as wide as the real one, so that the register window at its
  // right edge is not brought back onto the screen. It goes with the other windows.
  TForm_Main* NewMainWindow() {
    return new TForm_Main(*context, *manager, prompts, TMainWindowScreen{[] {
      return QGuiApplication::primaryScreen()->geometry().width();
    }});
  }

  // A window made as the program makes it, through the factory.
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

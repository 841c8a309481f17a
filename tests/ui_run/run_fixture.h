#pragma once

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <memory>

#include "app/app_manager.h"
#include "scripted_prompts.h"
#include "ui/qt_window_factory.h"
#include "ui/run_windows.h"

// A manager with its own settings file, scripted prompts and the run windows in its factory.
// Sources are assembled from files, as without a code editor.
struct TRunFixture {
  QTemporaryDir dir;
  TScriptedPrompts prompts;
  TQtWindowFactory windows;
  std::unique_ptr<TAppManager> manager;

  TRunFixture() {
    manager = std::make_unique<TAppManager>(dir.filePath("kobune.ini").toStdString());
    manager->SetPrompts(&prompts);
    manager->SetWindowFactory(&windows);
    manager->SetEventSlice(std::chrono::nanoseconds(0));
    RegisterRunWindows(windows, *manager, prompts);
  }
  ~TRunFixture() {
    // The windows go before the manager they link into, as when the main window closes.
    manager->SetShuttingDown(true);
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
      if (!window->parentWidget()) windows << window;
    for (const QPointer<QWidget>& window : windows) delete window.data();
    manager.reset();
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

#pragma once

#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "app/app_manager.h"
#include "scripted_prompts.h"
#include "ui/formmain.h"
#include "ui/qt_window_factory.h"

// A manager with a settings file of its own, scripted prompts, and the main window on a screen
// of a chosen width.
struct TMainWindowFixture {
  QTemporaryDir dir;
  TScriptedPrompts prompts;
  TQtWindowFactory windows;
  std::unique_ptr<TAppManager> manager;
  std::unique_ptr<TForm_Main> window;

  QString IniPath() const { return dir.filePath("kobune.ini"); }

  void WriteIni(const QByteArray& text) const {
    QFile file(IniPath());
    file.open(QIODevice::WriteOnly);
    file.write(text);
  }
  QByteArray ReadIni() const {
    QFile file(IniPath());
    file.open(QIODevice::ReadOnly);
    return file.readAll();
  }
  // A source file with one program that ends at once.
  QString WriteProgram() const {
    const QString path = dir.filePath("END.CAS");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("PGM      START\r\n         EXIT\r\n         END\r\n");
    return path;
  }

  void StartManager() {
    manager = std::make_unique<TAppManager>(IniPath().toStdString());
    manager->SetPrompts(&prompts);
    manager->SetWindowFactory(&windows);
  }
  void StartWindow(int screenWidth) {
    window = std::make_unique<TForm_Main>(*manager, windows, prompts,
                                          TMainWindowScreen{[screenWidth] { return screenWidth; }});
  }
  void Start(int screenWidth) {
    StartManager();
    StartWindow(screenWidth);
  }
  void Stop() {
    window.reset();
    manager.reset();
  }
};

#pragma once

#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <memory>

#include "app/app_manager.h"
#include "fake_code_editor.h"
#include "scripted_prompts.h"
#include "ui/formmain.h"
#include "ui/qt_window_factory.h"
#include "ui/ui_context.h"

// A manager with a settings file of its own, scripted prompts, the ui context, and the main
// window on a screen of a chosen width; on demand a fake code editor.
struct TMainWindowFixture {
  QTemporaryDir dir;
  TScriptedPrompts prompts;
  TQtWindowFactory windows;
  std::unique_ptr<TAppManager> manager;
  std::unique_ptr<TUiContext> context;
  std::unique_ptr<TForm_Main> window;
  QPointer<TFakeCodeEditor> fakeEditor;

  ~TMainWindowFixture() { delete fakeEditor.data(); }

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
    context = std::make_unique<TUiContext>(windows, *manager);
  }
  void StartWindow(int screenWidth) {
    window = std::make_unique<TForm_Main>(*context, *manager, prompts,
                                          TMainWindowScreen{[screenWidth] { return screenWidth; }});
  }
  void Start(int screenWidth) {
    StartManager();
    StartWindow(screenWidth);
  }
  // From now on the factory makes fake code editors; makes one. The fixture deletes the one
  // made last before the manager goes.
  TFakeCodeEditor& StartFakeEditor() {
    windows.MakeCodeEditor = [this] {
      fakeEditor = new TFakeCodeEditor(manager->Links());
      return fakeEditor.data();
    };
    windows.CreateCodeEditor();
    return *fakeEditor;
  }
  void Stop() {
    delete fakeEditor.data();
    window.reset();
    context.reset();
    manager.reset();
  }
};

#pragma once

#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <memory>

#include "app/app_manager.h"
#include "fake_code_editor.h"
#include "scripted_prompts.h"
#include "ui/environment.h"
#include "ui/formmain.h"
#include "ui/qt_window_factory.h"
#include "ui/ui_context.h"

// The program's environment with a settings file of its own and scripted prompts, and the main
// window on a screen of a chosen width; on demand a fake code editor.
struct TMainWindowFixture {
  QTemporaryDir dir;
  TScriptedPrompts prompts;
  std::unique_ptr<TEnvironment> environment;
  TAppManager* manager = nullptr;
  TUiContext* context = nullptr;
  TQtWindowFactory* windows = nullptr;
  TForm_Main* window = nullptr;
  QPointer<TFakeCodeEditor> fakeEditor;
  // The run loop's clock from the next start on; empty: the steady clock.
  TClock clock;

  ~TMainWindowFixture() { Stop(); }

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
    TEnvironmentParts parts = TEnvironmentParts::With(IniPath().toStdString(), prompts);
    parts.clock = clock;
    environment = std::make_unique<TEnvironment>(std::move(parts));
    manager = &environment->Manager();
    context = &environment->Context();
    windows = &environment->Windows();
  }
  void StartWindow(int screenWidth) {
    window = &environment->MakeMainWindow(TMainWindowScreen{[screenWidth] { return screenWidth; }});
  }
  void Start(int screenWidth) {
    StartManager();
    StartWindow(screenWidth);
  }
  // From now on the factory makes no window at all, as a build without them.
  void ForgetWindowMakers() const {
    windows->MakeOutputWindow = nullptr;
    windows->MakeCodeViewer = nullptr;
    windows->MakeRegisterWindow = nullptr;
    windows->MakeCodeEditor = nullptr;
    windows->MakeMemoryViewer = nullptr;
    windows->MakeInterruptPanel = nullptr;
  }
  // From now on the factory makes fake code editors; makes one. The fixture deletes the one
  // made last before the manager goes.
  TFakeCodeEditor& StartFakeEditor() {
    windows->MakeCodeEditor = [this] {
      fakeEditor = new TFakeCodeEditor(manager->Links());
      return fakeEditor.data();
    };
    windows->CreateCodeEditor();
    return *fakeEditor;
  }
  void Stop() {
    delete fakeEditor.data();
    window = nullptr;
    windows = nullptr;
    context = nullptr;
    manager = nullptr;
    environment.reset();
  }
};

#pragma once

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/app_manager.h"
#include "scripted_prompts.h"
#include "ui/editwin.h"
#include "ui/environment.h"
#include "ui/formmain.h"
#include "ui/qt_window_factory.h"
#include "ui/ui_context.h"

// The program's environment with a settings file of its own and scripted prompts, the main
// window (unless a test goes without it), and a code editor made by the window factory as the
// program makes it. `editor` is the one made last.
struct TEditorFixture {
  QTemporaryDir dir;
  TScriptedPrompts prompts;
  std::unique_ptr<TEnvironment> environment;
  TAppManager* manager = nullptr;
  TUiContext* context = nullptr;
  TQtWindowFactory* windows = nullptr;
  TForm_Main* main = nullptr;
  QPointer<TForm_CodeEdit> editor;

  void Start(bool withMainWindow = true) {
    environment = std::make_unique<TEnvironment>(
        TEnvironmentParts::With(dir.filePath("kobune.ini").toStdString(), prompts));
    manager = &environment->Manager();
    context = &environment->Context();
    windows = &environment->Windows();
    // The program's own maker, which the fixture watches for the editor it made last.
    windows->MakeCodeEditor = [this, make = windows->MakeCodeEditor] {
      TCodeEditorWindow* made = make();
      editor = static_cast<TForm_CodeEdit*>(made);
      return made;
    };
    if (withMainWindow) main = &environment->MakeMainWindow(TMainWindowScreen{[] { return 1024; }});
    windows->CreateCodeEditor();
  }
  ~TEditorFixture() {
    delete editor.data();
    environment.reset();
  }

  QPlainTextEdit* Text() const { return editor->Editor(); }

  std::string Path(const QString& name) const { return dir.filePath(name).toStdString(); }
  std::string Write(const QString& name, const QByteArray& bytes) const {
    QFile file(dir.filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return file.fileName().toStdString();
  }
  QByteArray Read(const std::string& path) const {
    QFile file(QString::fromStdString(path));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
  }
  // The caret at this character position, nothing selected.
  void PutCaret(int position) const {
    QTextCursor cursor = Text()->textCursor();
    cursor.setPosition(position);
    Text()->setTextCursor(cursor);
  }
  void Select(int start, int end) const {
    QTextCursor cursor = Text()->textCursor();
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    Text()->setTextCursor(cursor);
  }
  // Positions as the editor's selection starts and ends.
  QPair<int, int> Selection() const {
    const QTextCursor cursor = Text()->textCursor();
    return {cursor.selectionStart(), cursor.selectionEnd()};
  }
  // Lets a closed window go.
  static void DeleteClosedWindows() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

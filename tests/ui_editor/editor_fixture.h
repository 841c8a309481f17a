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
#include "ui/formmain.h"
#include "ui/qt_window_factory.h"
#include "ui/ui_context.h"

// A manager with a settings file of its own and scripted prompts, the ui context, the main
// window (unless a test goes without it), and a code editor made by the window factory as the
// program makes it. `editor` is the one made last.
struct TEditorFixture {
  QTemporaryDir dir;
  TScriptedPrompts prompts;
  TQtWindowFactory windows;
  std::unique_ptr<TAppManager> manager;
  std::unique_ptr<TUiContext> context;
  std::unique_ptr<TForm_Main> main;
  QPointer<TForm_CodeEdit> editor;

  void Start(bool withMainWindow = true) {
    manager = std::make_unique<TAppManager>(dir.filePath("kobune.ini").toStdString());
    manager->SetPrompts(&prompts);
    manager->SetWindowFactory(&windows);
    context = std::make_unique<TUiContext>(windows, *manager);
    windows.MakeCodeEditor = [this] {
      editor =
          new TForm_CodeEdit(*context, manager->Links(), manager->Settings(), *manager, prompts);
      return editor.data();
    };
    if (withMainWindow) {
      main = std::make_unique<TForm_Main>(*context, *manager, prompts,
                                          TMainWindowScreen{[] { return 1024; }});
    }
    windows.CreateCodeEditor();
  }
  ~TEditorFixture() {
    delete editor.data();
    main.reset();
    context.reset();
    manager.reset();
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

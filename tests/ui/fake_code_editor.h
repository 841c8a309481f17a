/*
 * Takes the place of the real editor in tests, without reading or writing a file. The commands add
 * a short text to one list in the order of the calls, which a test compares with the calls it
 * expects. Of the view's methods only the status text is kept and OpenFile is recorded; the others
 * do nothing or return no lines.
 */
#pragma once

#include <QStringList>

#include "app/window_links.h"
#include "ui/code_editor_window.h"

// A code editor window as the main window sees it: it links itself into the manager and records
// the commands it is given.
class TFakeCodeEditor : public TCodeEditorWindow {
 public:
  explicit TFakeCodeEditor(TWindowLinks& links) : links_(links) { links_.SetCodeEditor(this); }
  // Leaves no pointer to a destroyed editor in the links, which must outlive this object because
  // only a reference is kept. It clears the link whichever editor is set, so use one fake at a
  // time for the same links.
  ~TFakeCodeEditor() override { links_.SetCodeEditor(nullptr); }

  QStringList commands;
  bool canClose = true;

  // TCodeEditorView
  std::string StatusText() const override { return status_; }
  void SetStatusText(const std::string& text) override { status_ = text; }
  TSourceLines Lines() const override { return {}; }
  void SetSelection(int, int) override {}
  void SetFocus() override {}
  void OpenFile(const std::string& name) override {
    commands << "open " + QString::fromStdString(name);
  }
  void SetEditModeText(const std::string&) override {}

  // TCodeEditorCommands
  void ShowSourceFile(const std::string& name) override {
    commands << "show " + QString::fromStdString(name);
  }
  void NewFile() override { commands << "new"; }
  void NewText(const QString& program) override { commands << "new text " + program; }
  void OpenFile() override { commands << "open"; }
  void OpenChosenFile(const std::string& name) override {
    commands << "open chosen " + QString::fromStdString(name);
  }
  void CloseFile() override { commands << "close"; }
  void SaveFile() override { commands << "save"; }
  void SaveFileAs() override { commands << "save as"; }
  void PrintFile() override { commands << "print"; }
  void PrinterSetup() override { commands << "printer setup"; }
  void Undo() override { commands << "undo"; }
  void Cut() override { commands << "cut"; }
  void Copy() override { commands << "copy"; }
  void Paste() override { commands << "paste"; }
  void InsertFile() override { commands << "insert file"; }
  void Find() override { commands << "find"; }
  void Replace() override { commands << "replace"; }
  void SetSyntaxColoring(bool on) override {
    commands << (on ? "syntax coloring on" : "syntax coloring off");
  }
  // The question is recorded as well as answered, so a test can see that it was asked. Setting
  // canClose to false beforehand plays an editor that refuses.
  bool CanClose() override {
    commands << "can close";
    return canClose;
  }

 private:
  TWindowLinks& links_;
  std::string status_;
};

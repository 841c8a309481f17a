#pragma once

#include <QStringList>
#include <QWidget>

#include "app/app_manager.h"
#include "ui/code_editor_commands.h"

// A code editor window as the main window sees it: it links itself into the manager and records
// the commands it is given.
class TFakeCodeEditor : public QWidget, public TCodeEditorView, public TCodeEditorCommands {
 public:
  explicit TFakeCodeEditor(TAppManager& manager) : manager_(manager) {
    manager_.Links().SetCodeEditor(this);
  }
  ~TFakeCodeEditor() override { manager_.Links().SetCodeEditor(nullptr); }

  QStringList commands;
  bool canClose = true;

  // TCodeEditorView
  bool IsMinimized() const override { return isMinimized(); }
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
  void OpenFile() override { commands << "open"; }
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
  bool CanClose() override {
    commands << "can close";
    return canClose;
  }

 private:
  TAppManager& manager_;
  std::string status_;
};

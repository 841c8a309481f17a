#pragma once

#include <string>

#include "app/views.h"

// The code editor of a run without windows: it holds the source lines, which the Assemble
// command takes from it as from the editor's text (the source may have come from standard
// input, which the manager could not read again by name).
class TSourceEditor : public TCodeEditorView {
 public:
  explicit TSourceEditor(TSourceLines lines) : lines_(std::move(lines)) {}

  bool IsMinimized() const override { return false; }
  std::string StatusText() const override { return {}; }
  void SetStatusText(const std::string&) override {}
  TSourceLines Lines() const override { return lines_; }
  void SetSelection(int, int) override {}
  void SetFocus() override {}
  void OpenFile(const std::string&) override {}
  void SetEditModeText(const std::string&) override {}

 private:
  TSourceLines lines_;
};

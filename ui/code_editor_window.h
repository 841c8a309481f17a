#pragma once

#include <QWidget>

#include "app/views.h"
#include "ui/code_editor_commands.h"

// The code editor window as the program's windows reach it: a window with the manager's view of
// the editor and the commands of the main window's File and Edit menus. The window factory keeps
// the one it made, so that the main window gives it commands without asking the manager.
class TCodeEditorWindow : public QWidget, public TCodeEditorView, public TCodeEditorCommands {
 public:
  using QWidget::QWidget;

  bool IsMinimized() const override { return isMinimized(); }
};

#pragma once

#include <QString>

#include "ui/main_command.h"

// What the code editor announces to the window that carries the Edit menu (the main window):
// that there is an editor for the menu's commands or no longer one, whether its Undo can be
// taken, and which clipboard command the Repeat item repeats, with the item's caption and hint.
class TEditMenuState {
 public:
  virtual void SetEditMenuEnabled(bool enabled) = 0;
  virtual void SetUndoEnabled(bool enabled) = 0;
  virtual void SetRepeatCommand(TMainCommand command, const QString& caption,
                                const QString& hint) = 0;

 protected:
  ~TEditMenuState() = default;
};

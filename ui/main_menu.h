#pragma once

#include <QObject>
#include <functional>

#include "ui/main_command.h"

class QAction;
class QMenu;
class QMenuBar;

// The main window's menu bar, built from MainMenuTable(). Every item's shortcut acts in every
// window of the program, as the main menu's shortcuts are expected to; a window whose own widget
// takes the same key (an editing area's Ctrl+C, say) keeps it.
class TMainMenu : public QObject {
  Q_OBJECT
 public:
  using Handler = std::function<void(TMainCommand)>;

  TMainMenu(QMenuBar* bar, Handler handler);

  QAction* Action(TMainCommand command) const;
  // A menu by its object name ("mi_Run").
  QMenu* Menu(const QString& name) const;

 private:
  QMenuBar* bar_;
};

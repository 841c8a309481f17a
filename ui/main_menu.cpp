/*
 * Builds the menu bar from the menu table and passes a chosen entry's command to the handler;
 * menus and actions are looked up on the bar when asked for.
 */
#include "ui/main_menu.h"

#include <QMenu>
#include <QMenuBar>

#include "ui/menu_entry.h"
#include "ui/menu_tables.h"

TMainMenu::TMainMenu(QMenuBar* bar, Handler handler) : QObject(bar), bar_(bar) {
  AddMenuEntries(
      bar, MainMenuTable(), TMenuKeys::Application,
      [handler = std::move(handler)](const TMenuEntry& entry) { handler(*entry.command); });
}

QAction* TMainMenu::Action(TMainCommand command) const {
  return MenuItem(bar_, command);
}

QMenu* TMainMenu::Menu(const QString& name) const {
  return bar_->findChild<QMenu*>(name);
}

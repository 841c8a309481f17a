#include "ui/main_menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "ui/main_menu_table.h"

namespace {

QString Text(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

TMainMenu::TMainMenu(QMenuBar* bar, Handler handler) : QObject(bar), handler_(std::move(handler)) {
  for (const TMenuDefinition& definition : MainMenuTable()) {
    QMenu* menu = bar->addMenu(Text(definition.caption));
    menu->setObjectName(Text(definition.name));
    menu->menuAction()->setObjectName(Text(definition.name));
    menus_.insert(menu->objectName(), menu);
    AddEntries(menu, definition.entries);
  }
}

void TMainMenu::AddEntries(QMenu* menu, const std::vector<TMenuEntry>& entries) {
  for (const TMenuEntry& entry : entries) {
    if (entry.IsSeparator()) {
      menu->addSeparator();
      continue;
    }
    if (entry.IsSubmenu()) {
      QMenu* sub = menu->addMenu(Text(entry.caption));
      sub->setObjectName(Text(entry.name));
      sub->menuAction()->setObjectName(Text(entry.name));
      menus_.insert(sub->objectName(), sub);
      AddEntries(sub, entry.children);
      continue;
    }
    QAction* action = menu->addAction(Text(entry.caption));
    action->setObjectName(Text(entry.name));
    action->setStatusTip(Text(entry.hint));
    if (!entry.shortcut.empty()) {
      action->setShortcut(QKeySequence(Text(entry.shortcut), QKeySequence::PortableText));
      action->setShortcutContext(Qt::ApplicationShortcut);
    }
    const TMainCommand command = *entry.command;
    actions_.insert(command, action);
    connect(action, &QAction::triggered, this, [this, command] { handler_(command); });
  }
}

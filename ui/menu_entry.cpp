#include "ui/menu_entry.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

QString Text(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

void Name(QMenu* menu, const TMenuEntry& entry) {
  menu->setObjectName(Text(entry.name));
  menu->menuAction()->setObjectName(Text(entry.name));
}

void AddItem(QMenu* menu, const TMenuEntry& entry, TMenuKeys keys, const TMenuHandler& handler) {
  QString caption = Text(entry.caption);
  if (keys == TMenuKeys::Named && !entry.shortcut.empty())
    caption += QLatin1Char('\t') + Text(entry.shortcut);
  QAction* action = menu->addAction(caption);
  action->setObjectName(Text(entry.name));
  action->setStatusTip(Text(entry.hint));
  if (entry.command) action->setData(static_cast<int>(*entry.command));
  if (keys != TMenuKeys::Named && !entry.shortcut.empty())
    action->setShortcut(QKeySequence(Text(entry.shortcut), QKeySequence::PortableText));
  if (keys == TMenuKeys::Shown)
    action->setShortcutContext(Qt::WidgetShortcut);
  else if (keys == TMenuKeys::Application && !entry.shortcut.empty())
    action->setShortcutContext(Qt::ApplicationShortcut);
  // The item keeps its own copy of the entry, whatever becomes of the table it came from.
  QObject::connect(action, &QAction::triggered, action,
                   [handler, chosen = entry] { handler(chosen); });
}

}  // namespace

void AddMenuEntries(QMenu* menu, const std::vector<TMenuEntry>& entries, TMenuKeys keys,
                    const TMenuHandler& handler) {
  for (const TMenuEntry& entry : entries) {
    if (entry.IsSeparator()) {
      menu->addSeparator();
    } else if (entry.IsSubmenu()) {
      QMenu* sub = menu->addMenu(Text(entry.caption));
      Name(sub, entry);
      AddMenuEntries(sub, entry.children, keys, handler);
    } else {
      AddItem(menu, entry, keys, handler);
    }
  }
}

void AddMenuEntries(QMenuBar* bar, const std::vector<TMenuEntry>& menus, TMenuKeys keys,
                    const TMenuHandler& handler) {
  for (const TMenuEntry& entry : menus) {
    QMenu* menu = bar->addMenu(Text(entry.caption));
    Name(menu, entry);
    AddMenuEntries(menu, entry.children, keys, handler);
  }
}

QAction* MenuItem(const QObject* menu, TMainCommand command) {
  for (QAction* action : menu->findChildren<QAction*>())
    if (!action->menu() && action->data().isValid() &&
        action->data().toInt() == static_cast<int>(command))
      return action;
  return nullptr;
}

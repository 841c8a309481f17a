/*
 * Turns tables of menu entries into Qt menus and finds an item again by its command. Both
 * AddMenuEntries forms walk a table in order, and sub-menus recurse until AddItem makes the
 * actions. AddItem stores the command as the action's data, which MenuItem later searches for, so
 * the two must agree on its form.
 */
#include "ui/menu_entry.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

namespace {

QString Text(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QString Translated(std::string_view s) {
  if (s.empty()) return {};
  // The std::string copy supplies the terminating null that translate needs and a string_view does
  // not promise.
  return QCoreApplication::translate(kMenuTextContext, std::string(s).c_str());
}

void Name(QMenu* menu, const TMenuEntry& entry) {
  menu->setObjectName(Text(entry.name));
  menu->menuAction()->setObjectName(Text(entry.name));
}

void AddItem(QMenu* menu, const TMenuEntry& entry, TMenuKeys keys, const TMenuHandler& handler) {
  QString caption = MenuCaption(entry);
  // Qt shows the text after a tab in the shortcut column. No shortcut is set on the action, so the
  // key stays with the other menu's item.
  if (keys == TMenuKeys::Named && !entry.shortcut.empty())
    caption += QLatin1Char('\t') + Text(entry.shortcut);
  QAction* action = menu->addAction(caption);
  action->setObjectName(Text(entry.name));
  action->setStatusTip(MenuHint(entry));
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

QString MenuCaption(const TMenuEntry& entry) {
  // Translation comes first, because the translation is looked up by the caption that still has
  // its access key.
  if (!entry.keyedCaption.empty()) return WithoutAccessKey(Translated(entry.keyedCaption));
  return Translated(entry.caption);
}

QString MenuHint(const TMenuEntry& entry) {
  return Translated(entry.hint);
}

QString WithoutAccessKey(const QString& caption) {
  // The Japanese form: the key in parentheses after the caption.
  if (caption.size() > 4 && caption.endsWith(u')') && caption[caption.size() - 4] == u'(' &&
      caption[caption.size() - 3] == u'&')
    return caption.left(caption.size() - 4);
  // The English form: "&" before the key's letter within the caption.
  QString plain;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    // Skipping the mark and copying what follows turns "&&" into "&"; a lone "&" at the very end
    // is kept.
    if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
    plain += caption[i];
  }
  return plain;
}

void AddMenuEntries(QMenu* menu, const std::vector<TMenuEntry>& entries, TMenuKeys keys,
                    const TMenuHandler& handler) {
  for (const TMenuEntry& entry : entries) {
    // Tested before the sub-menu case, so an entry without a caption becomes a separator even if
    // it has children.
    if (entry.IsSeparator()) {
      menu->addSeparator();
    } else if (entry.IsSubmenu()) {
      QMenu* sub = menu->addMenu(MenuCaption(entry));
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
    QMenu* menu = bar->addMenu(MenuCaption(entry));
    Name(menu, entry);
    AddMenuEntries(menu, entry.children, keys, handler);
  }
}

QAction* MenuItem(const QObject* menu, TMainCommand command) {
  // The search is recursive, so it reaches sub-menus. The validity test matters because invalid
  // data would read as 0 and could match a command of that value.
  for (QAction* action : menu->findChildren<QAction*>())
    if (!action->menu() && action->data().isValid() &&
        action->data().toInt() == static_cast<int>(command))
      return action;
  return nullptr;
}

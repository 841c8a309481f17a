#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "ui/main_command.h"

class QAction;
class QMenu;
class QMenuBar;
class QObject;

// One entry of a menu: an item, a separator (empty caption) or a menu (with children). The main
// menu and the pop-up menus are all made of these.
struct TMenuEntry {
  std::string_view name;     // object name, after the handler names ("mi_Run_Run"); may be empty
  std::string_view caption;  // with its access key marked by "&"
  std::optional<TMainCommand> command;
  std::string_view shortcut;  // in QKeySequence's portable text form; empty for none
  std::string_view hint;      // shown as status text while the item is highlighted
  std::vector<TMenuEntry> children;
  // For a caption made from another one by dropping its access key ("高速実行" from
  // "高速実行(&F)"): that caption. The menu shows its translation without the access key.
  std::string_view keyedCaption;

  bool IsSeparator() const { return caption.empty(); }
  bool IsSubmenu() const { return !children.empty(); }
};

// How the items of a menu show and take their shortcuts.
enum class TMenuKeys {
  // The item takes its key in every window of the program: the main menu's items.
  Application,
  // The item shows its key; the window it belongs to carries the key out.
  Shown,
  // The caption names the key after a tab; another menu's item takes it.
  Named,
};

// What choosing an item does, given the item's entry.
using TMenuHandler = std::function<void(const TMenuEntry& entry)>;

// The context of the menu tables' captions and hints in the translation file.
inline constexpr char kMenuTextContext[] = "MainMenu";

// The entry's caption and hint as the menus show them: in the interface language.
QString MenuCaption(const TMenuEntry& entry);
QString MenuHint(const TMenuEntry& entry);

// The caption without its access key: "高速実行(&F)" gives "高速実行", "&Fast Run" gives
// "Fast Run" ("&&" stands for one "&").
QString WithoutAccessKey(const QString& caption);

// Adds the entries to the menu in their order: items with their object names, shortcuts and
// hints, separators and sub-menus. Every item with a command carries the command as its data.
void AddMenuEntries(QMenu* menu, const std::vector<TMenuEntry>& entries, TMenuKeys keys,
                    const TMenuHandler& handler);
// Adds each entry to the bar as a menu of its own.
void AddMenuEntries(QMenuBar* bar, const std::vector<TMenuEntry>& menus, TMenuKeys keys,
                    const TMenuHandler& handler);

// The item of the menu, bar or pop-up (sub-menus included) that carries out the command; null
// for none.
QAction* MenuItem(const QObject* menu, TMainCommand command);

#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "ui/main_command.h"

// One entry of a menu: an item, a separator (empty caption) or a sub-menu (with children).
struct TMenuEntry {
  std::string_view name;     // object name, after the handler names ("mi_Run_Run")
  std::string_view caption;  // with its access key marked by "&"
  std::optional<TMainCommand> command;
  std::string_view shortcut;  // in QKeySequence's portable text form; empty for none
  std::string_view hint;      // shown as status text while the item is highlighted
  std::vector<TMenuEntry> children;

  bool IsSeparator() const { return caption.empty(); }
  bool IsSubmenu() const { return !children.empty(); }
};

// One menu of the menu bar.
struct TMenuDefinition {
  std::string_view name;
  std::string_view caption;
  std::vector<TMenuEntry> entries;
};

// The main window's menu bar, from left to right.
const std::vector<TMenuDefinition>& MainMenuTable();

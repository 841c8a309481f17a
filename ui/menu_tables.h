#pragma once

#include <QtGlobal>
#include <vector>

#include "ui/menu_entry.h"

// The main window's menu bar, from left to right: an entry with its items for each menu.
const std::vector<TMenuEntry>& MainMenuTable();

// The code editor's pop-up menu: its File, Edit and Run menus. Where an item is the main menu's
// item too, it takes the main menu's caption (and, in the Edit menu, its shortcut and hint).
const std::vector<TMenuEntry>& CodeEditorPopupTable();

// The code viewer's pop-up menu: the main menu's run items without their access keys, naming
// their shortcuts, and the breakpoint toggle (an item without a command).
const std::vector<TMenuEntry>& CodeViewPopupTable();
// The code viewer's pop-up item that asks for a breakpoint's condition.
inline constexpr std::string_view kConditionalBreakpointCaption =
    QT_TRANSLATE_NOOP("MainMenu", "条件付きブレークポイント...");

#pragma once

#include <QPalette>
#include <optional>

class TSettings;

// The program's colour scheme. Standard is the platform's own palette, the look the program has
// always had; Dark a dark palette of our own; Desktop follows the desktop's preference for
// light or dark (the freedesktop appearance setting), standard when the desktop states none.
enum class TTheme { Standard, Dark, Desktop };

// Kept as the key "Theme" of the section "Appearance": "standard", "dark" or "desktop";
// anything else, and no settings file, reads as standard.
inline constexpr const char* kThemeSection = "Appearance";
inline constexpr const char* kThemeKey = "Theme";
TTheme ThemeSetting(const TSettings* settings);
void WriteThemeSetting(TSettings* settings, TTheme theme);

// A dark palette for every role and colour group, readable with the program's own colours.
QPalette DarkPalette();
// Whether the desktop asks applications to be dark: true or false when it says, nothing when it
// does not (no settings portal, or no preference).
std::optional<bool> DesktopPrefersDark();
// Whether the theme is dark now: Dark, or Desktop on a desktop that prefers dark.
bool ThemeIsDark(TTheme theme);
// Gives the whole program the theme's palette: the dark one, or the platform's palette as the
// program found it (for Standard nothing changes until another theme was applied). Every window
// follows at once.
void ApplyTheme(TTheme theme);
// The desktop's colour scheme has changed to the portal's value (0 no preference, 1 dark,
// 2 light): while the theme is Desktop the program's palette follows at once.
void DesktopSchemeChanged(int scheme);

// Whether a palette is dark: its base (the background of texts and grids) is darker than
// mid-grey. The windows choose their own colours by it.
bool IsDarkPalette(const QPalette& palette);

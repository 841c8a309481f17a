#pragma once

struct TDesktopPlaces;

// The program group: a "Tsumiki" folder in the desktop's application menu holding the program
// and its help. Writes the two desktop entries, the folder's directory entry, the menu file that
// makes the folder, and the program's icon. False when a file could not be written; the files
// that were written stay.
bool InstallProgramGroup(const TDesktopPlaces& places);

// The names of the two items.
inline constexpr char kProgramItemName[] = "Tsumiki";
inline constexpr char kHelpItemName[] = "Tsumiki のヘルプ";

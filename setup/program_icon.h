#pragma once

struct TDesktopPlaces;

// The program's icon in the user's hicolor icon theme: the picture as SVG (scalable) and as PNG
// in the sizes that menus and file managers ask for. False when a file could not be written.
bool InstallProgramIcon(const TDesktopPlaces& places);

// The PNG sizes, in pixels.
inline constexpr int kProgramIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

#pragma once

#include <QColor>

#include "app/color.h"

class QPalette;

// A colour of the settings (0x00BBGGRR, or a negative number naming a system colour) as Qt
// paints it: the system colours come from the palette.
QColor ToQColor(TColor color, const QPalette& palette);
// A colour chosen in a colour dialog, as the settings keep it.
TColor FromQColor(const QColor& color);

#include "ui/color_value.h"

#include <QPalette>

namespace {

// The system colours by number, as the settings file names them (−1 the scroll bar to −21 the
// button highlight), and the palette roles that stand for them.
QPalette::ColorRole SystemColorRole(TColor color) {
  switch (color) {
    case -1: return QPalette::Button;          // scroll bar
    case -2: return QPalette::Window;          // desktop
    case -3: return QPalette::Highlight;       // active caption
    case -4: return QPalette::Mid;             // inactive caption
    case -5: return QPalette::Window;          // menu
    case -6: return QPalette::Base;            // window
    case -7: return QPalette::Shadow;          // window frame
    case -8: return QPalette::WindowText;      // menu text
    case -9: return QPalette::Text;            // window text
    case -10: return QPalette::HighlightedText;  // caption text
    case -11: return QPalette::Button;         // active border
    case -12: return QPalette::Button;         // inactive border
    case -13: return QPalette::Dark;           // application work space
    case kSelectionBackgroundColor: return QPalette::Highlight;
    case kSelectionTextColor: return QPalette::HighlightedText;
    case -16: return QPalette::Button;         // button face
    case -17: return QPalette::Dark;           // button shadow
    case -18: return QPalette::PlaceholderText;  // grey text
    case -19: return QPalette::ButtonText;     // button text
    case -20: return QPalette::WindowText;     // inactive caption text
    case -21: return QPalette::Light;          // button highlight
    default: return QPalette::Text;
  }
}

}  // namespace

QColor ToQColor(TColor color, const QPalette& palette) {
  if (color < 0) return palette.color(SystemColorRole(color));
  return QColor(color & 0xFF, color >> 8 & 0xFF, color >> 16 & 0xFF);
}

TColor FromQColor(const QColor& color) {
  const QColor rgb = color.toRgb();
  return static_cast<TColor>(rgb.red() | rgb.green() << 8 | rgb.blue() << 16);
}

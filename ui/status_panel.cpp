#include "ui/status_panel.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

int StatusPanelWidth(const QLabel& panel, int designed, const QStringList& texts) {
  const QFontMetrics metrics(panel.font());
  int text = 0;
  for (const QString& shown : texts) text = std::max(text, metrics.horizontalAdvance(shown));
  const QMargins frame = panel.contentsMargins();
  int padding = frame.left() + frame.right() + 2 * panel.margin();
  // A label indents its text on the side it is aligned to; a framed one without an indent of
  // its own by the width of an "x".
  if (panel.alignment() & (Qt::AlignLeft | Qt::AlignRight)) {
    const int indent = panel.indent() >= 0 || panel.frameWidth() == 0
                           ? panel.indent()
                           : metrics.horizontalAdvance(u'x') - 2 * panel.margin();
    padding += std::max(indent, 0);
  }
  return std::max(designed, text + padding);
}

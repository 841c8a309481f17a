/*
 * Builds the fonts and sunken labels that windows share, converts panel texts to and from UTF-8,
 * and measures how wide a panel must be for its longest text.
 */
#include "ui/status_panel.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

QFont FixedSystemFont() {
  return FixedPitchFont(kSystemFontPixels);
}

QFont FixedPitchFont(int pixels) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  // The hint and the fixed-pitch request steer Qt's choice of a substitute if the system font's
  // family cannot be matched.
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setPixelSize(pixels);
  return font;
}

QLabel* NewStatusPanel(const QString& name, QWidget* parent) {
  auto* panel = new QLabel(parent);
  panel->setObjectName(name);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setLineWidth(kStatusPanelBevel);
  return panel;
}

std::string PanelText(const QLabel& panel) {
  return panel.text().toStdString();
}

void SetPanelText(QLabel& panel, const std::string& text) {
  panel.setText(QString::fromStdString(text));
}

int StatusPanelWidth(const QLabel& panel, int designed, const QStringList& texts) {
  const QFontMetrics metrics(panel.font());
  int text = 0;
  for (const QString& shown : texts) text = std::max(text, metrics.horizontalAdvance(shown));
  const QMargins frame = panel.contentsMargins();
  int padding = frame.left() + frame.right() + 2 * panel.margin();
  // A label indents its text on the side it is aligned to; a framed one without an indent of
  // its own by the width of an "x".
  if (panel.alignment() & (Qt::AlignLeft | Qt::AlignRight)) {
    // A negative indent on an unframed label adds nothing, thanks to the max below. For a framed,
    // left-aligned label with no margin, a text of 100, contents margins of 2 in all and an "x" of
    // 8 need 110; a designed width of 90 gives way to that.
    const int indent = panel.indent() >= 0 || panel.frameWidth() == 0
                           ? panel.indent()
                           : metrics.horizontalAdvance(u'x') - 2 * panel.margin();
    padding += std::max(indent, 0);
  }
  return std::max(designed, text + padding);
}

/*
 * Draws text lines onto a paged device at a fixed line height, expanding tabs just before each
 * line is drawn and starting pages as the height runs out.
 */
#include "ui/source_print.h"

#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>

namespace {

constexpr int kTabColumns = 8;

}  // namespace

QString ExpandTabs(const QString& line) {
  if (!line.contains(u'\t')) return line;
  QString out;
  for (const QChar ch : line) {
    if (ch != u'\t') {
      out += ch;
      continue;
    }
    // Adds a blank before testing, so a tab at column 8 moves on to 16, and "ab" plus a tab
    // becomes 8 characters.
    do out += u' ';
    while (out.size() % kTabColumns != 0);
  }
  return out;
}

int PrintTextLines(QPagedPaintDevice& device, const QStringList& lines, const QFont& font) {
  QPainter painter;
  if (!painter.begin(&device)) return 0;
  painter.setFont(font);
  const QFontMetrics metrics(painter.font(), &device);
  const int lineHeight = metrics.lineSpacing();
  const QRect area = painter.viewport();
  int pages = 1;
  int y = 0;
  for (const QString& line : lines) {
    // At the top of a page a line is drawn even if it is too tall.
    if (y > 0 && y + lineHeight > area.height()) {
      device.newPage();
      ++pages;
      y = 0;
    }
    painter.drawText(QRect(0, y, area.width(), lineHeight), Qt::AlignLeft | Qt::AlignTop,
                     ExpandTabs(line));
    y += lineHeight;
  }
  painter.end();
  return pages;
}

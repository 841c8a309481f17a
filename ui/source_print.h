#pragma once

#include <QFont>
#include <QStringList>

class QPagedPaintDevice;

// Prints the lines as plain text in the font: every line one printed line from the top of the
// printable area down, a new page whenever the next line would not fit, no header, footer or
// numbers. Tabs stand for blanks up to the next multiple of eight columns, as in the editor; a
// line wider than the page is cut at its right edge. Returns the number of pages; 0 when the
// device could not be painted on.
int PrintTextLines(QPagedPaintDevice& device, const QStringList& lines, const QFont& font);

// The line with its tabs expanded to blanks at every eighth column.
QString ExpandTabs(const QString& line);

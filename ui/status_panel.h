#pragma once

#include <QStringList>

class QLabel;

// The width of a status panel that shows every one of its texts whole: the designed width, or
// wider where the panel's font makes a text longer than the design allowed for. The panel's
// frame, margin and indent count as QLabel counts them.
int StatusPanelWidth(const QLabel& panel, int designed, const QStringList& texts);

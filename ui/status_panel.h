#pragma once

#include <QStringList>
#include <string>

class QFont;
class QLabel;
class QWidget;

// The look the windows share: their fixed-pitch text and their sunken status panels.

// The pixel size of the "System" font of the code editor, the register window and the rewrite
// dialog.
constexpr int kSystemFontPixels = 13;

// The fixed-pitch "System" font at kSystemFontPixels.
QFont FixedSystemFont();
// The system's fixed-pitch font at the pixel size.
QFont FixedPitchFont(int pixels);

// The bevel of a status panel, in pixels.
constexpr int kStatusPanelBevel = 1;

// A status panel of a window's bottom bar: a label with the object name, in a sunken panel frame
// of kStatusPanelBevel.
QLabel* NewStatusPanel(const QString& name, QWidget* parent);

// A panel's text as the application manager reads and writes it (UTF-8).
std::string PanelText(const QLabel& panel);
void SetPanelText(QLabel& panel, const std::string& text);

// The width of a status panel that shows every one of its texts whole: the designed width, or
// wider where the panel's font makes a text longer than the design allowed for. The panel's
// frame, margin and indent count as QLabel counts them.
int StatusPanelWidth(const QLabel& panel, int designed, const QStringList& texts);

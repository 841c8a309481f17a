#pragma once

#include <QSize>
#include <QString>

class QWidget;
class TAppManager;

// The first place of the code editor (0 frames), the code viewer (1) and the output window (2):
// `frames` times (frame height + caption height) in from the left and that far below the main
// window, at the given size, with the size limits of a document window; then the placement
// saved in the section, and the main-window floor.
void PlaceBelowMainWindow(QWidget* window, TAppManager& manager, int frames, QSize size,
                          const QString& section);

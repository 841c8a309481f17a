#pragma once

#include <QSize>
#include <QString>

class QWidget;
class TSettings;
class TUiContext;

// The first places of the windows: below the context's main window, measured against its frame,
// or near the screen's bottom-right corner. They are frame positions. A window manager adds the
// frames only when the windows are first shown, so until the frames are known a window is placed
// again whenever they change, unless something else (the saved placement, the user) has moved
// it meanwhile.

// The first place of the code editor (0 frames), the code viewer (1) and the output window (2):
// `frames` times (frame height + caption height) in from the left and that far below the main
// window, at the given size, with the size limits of a document window; then the placement
// saved in the section, and the main-window floor.
void PlaceBelowMainWindow(QWidget* window, const TUiContext& context, TSettings* settings,
                          int frames, QSize size, const QString& section);

// The first place of a window `frames` times (frame height + caption height) in from the left
// and that far below the main window, without a size or size limits (a memory viewer brings its
// own).
void PlaceBelowMainWindowAt(QWidget* window, const TUiContext& context, int frames);

// The main window's bottom edge (its frame's), 0 without a main window.
int MainWindowBottom(const TUiContext& context);

// The register window's first place: its right edge on the main window's right edge, its top on
// the main window's bottom edge.
void PlaceBelowMainWindowRight(QWidget* window, const TUiContext& context);

// The first place of the interrupt panel (1 and 2 steps) and the I/O port panel (2 and 3): its
// frame's right edge the given number of steps of frame height + caption height in from the
// right edge of the screen's available area, its bottom edge as many steps up from the bottom.
void PlaceNearScreenCorner(QWidget* window, int rightSteps, int bottomSteps);

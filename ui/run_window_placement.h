#pragma once

#include <QSize>
#include <QString>

class QWidget;
class TSettings;
class TUiContext;

// The first places below the context's main window. They are frame positions measured against
// the main window's frame. A window manager adds the frames only when the windows are first shown,
// so until both frames are known a window is placed again whenever they change, unless something
// else (the saved placement, the user) has moved it meanwhile.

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

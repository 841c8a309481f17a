#pragma once

#include <QMargins>
#include <QString>

#include "ui/placement_geometry.h"

class QWidget;
class TSettings;
class TUiContext;

// Window placement kept in the settings file, in a section named after the window class, with
// the ten keys "PlaceFlags" to "PlaceNormalPos.Bottom". Positions are those of the window's
// client area on the screen (what QWidget::geometry() gives), so that a placement comes back
// exactly however wide the window manager's frame is.

// The window's current placement.
TPlacement CurrentPlacement(const QWidget* window);
// Gives the window the placement: its normal geometry and its show state, brought back onto the
// screen when it would lie out of reach and fitted, frame included, into the screen's available
// area (FittedToScreen).
void ApplyPlacement(QWidget* window, const TPlacement& placement);

// Called while the window is being created, after its own default placement and before it is
// shown. Every key that is missing keeps the window's current value. Nothing happens without a
// settings file.
void RestorePlacement(QWidget* window, TSettings* settings, const QString& section);
// Called while the window is being destroyed.
void SavePlacement(const QWidget* window, TSettings* settings, const QString& section);

// The window's frame: as the window system has it once the window has been shown; before that
// that of another shown window of the program, and without one as wide as the style's frame
// and caption.
QMargins FrameMargins(const QWidget* window);

// The system sizes the size limits are built from, measured in the window's style and font.
TWindowMetrics SystemWindowMetrics(const QWidget* window);
// Gives the window the smallest and largest size the user can drag it to. The limits are whole
// window sizes, frame included; the window system applies them to the client area, so the
// frame (as far as it is known yet) is taken off. The maximized size and position are the
// window manager's to choose on X11 and Wayland and are not applied.
void ApplySizeLimits(QWidget* window, const TSizeLimits& limits);

// Places a dialog near the bottom-right corner of the primary screen by its client size: `right`
// and `bottom` times (frame height + caption height) in from the screen's right and bottom edges
// beyond its own size, as the rewrite and colour dialogs are placed. (The panels go by their
// frames: PlaceNearScreenCorner.)
void PlaceClientNearScreenCorner(QWidget* window, int right, int bottom);

// Keeps the window's top edge from going above the bottom edge of the context's main window
// while that is maximized (the dialogs and tool windows of the program call this once). The
// context must outlive the window.
void KeepBelowMaximizedMainWindow(QWidget* window, const TUiContext& context);

#pragma once

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cstdint>

// A window's placement as the settings file keeps it: ten 16-bit fields.
struct TPlacement {
  std::uint16_t flags = 0;    // kRestoreToMaximized when a minimized window comes back maximized
  std::uint16_t showCmd = 1;  // the show-command numbers below
  std::int16_t minX = -1, minY = -1;  // where the minimized window went; -1 when unknown
  std::int16_t maxX = -1, maxY = -1;  // the maximized window's top-left; -1 when unknown
  std::int16_t left = 0, top = 0, right = 0,
               bottom = 0;  // the normal window, right/bottom exclusive

  static constexpr std::uint16_t kRestoreToMaximized = 2;
  static constexpr std::uint16_t kShowNormal = 1;
  static constexpr std::uint16_t kShowMinimized = 2;
  static constexpr std::uint16_t kShowMaximized = 3;

  QRect Normal() const { return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)); }
  void SetNormal(const QRect& r);

  bool Minimized() const { return showCmd == 2 || showCmd == 6 || showCmd == 7; }
  bool Maximized() const { return showCmd == 3; }

  bool operator==(const TPlacement&) const = default;
};

// Where a window of the given geometry goes so that the user can reach it: a window whose centre
// lies beyond the screen's right or bottom edge is moved to touch that edge, and a window that
// lies entirely beyond the left or top edge is brought back to it.
QPoint CorrectedToScreen(const QRect& window, const QRect& screen);

// The client area of a window made to fit the screen's available area with its frame: a window
// larger than the area in a direction keeps its left or top edge and gives up what lies beyond
// the area, as long as half the area is left to it there, and otherwise becomes as large as the
// area; then a window that still crosses an edge is moved back inside. A window saved at
// another screen size or scale comes back whole.
QRect FittedToScreen(const QRect& client, const QMargins& frame, const QRect& available);

// Where a window's frame goes so that it covers none of the obstacles: where it is when it
// covers none; else the nearest place beside an obstacle (left, right, above or below it, as
// far as the screen lets it slide along that side) that lies on the screen and covers none;
// where it is when there is no such place.
QPoint ClearPlace(const QRect& frame, const QList<QRect>& obstacles, const QRect& screen);

// Where a frame of the given size goes near the screen's bottom-right corner: its right edge
// `right` pixels in from the screen's right edge, its bottom edge `bottom` pixels up from the
// screen's bottom edge.
QPoint ScreenCornerPlace(const QRect& screen, const QSize& frame, int right, int bottom);

// The system sizes that the size limits are built from.
struct TWindowMetrics {
  int frameWidth = 4, frameHeight = 4;
  int captionHeight = 20, menuHeight = 20;
  int vScrollWidth = 16, hScrollHeight = 16;
};

// A window's answer to the system's size-limit request: the size and place of the maximized
// window and the smallest and largest size the user can drag it to (whole window, frame
// included).
struct TSizeLimits {
  QSize maxSize;
  QPoint maxPosition;
  QSize minTrack;
  QSize maxTrack;
};

// The main window for speed buttons of b pixels: its height is fixed.
TSizeLimits MainWindowLimits(int b, const TWindowMetrics& m, const QSize& screen);
int MainWindowHeight(int b, const TWindowMetrics& m);

// The output window, the code editor and the code viewer; mainBottom is the main window's bottom
// edge.
TSizeLimits DocumentWindowLimits(const TWindowMetrics& m, const QSize& screen, int mainBottom);

// A memory viewer whose font measures "ABCD" as abcdWidth × abcdHeight and
// "_0123456789ABCDE" as rowLabelWidth.
TSizeLimits MemoryViewerLimits(const TWindowMetrics& m, const QSize& screen, int mainBottom,
                               int abcdWidth, int abcdHeight, int rowLabelWidth);

// The top edge a window may take while the main window is maximized: not above the main
// window's bottom edge.
int FlooredTop(int requestedTop, bool mainMaximized, int mainBottom);

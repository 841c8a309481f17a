/*
 * Computes window positions and size limits from plain numbers and rectangles, without touching a
 * widget or screen. Callers measure the metrics and pass them in, and get back a point or a set of
 * limits to apply.
 */
#include "ui/placement_geometry.h"

#include <algorithm>

void TPlacement::SetNormal(const QRect& r) {
  left = static_cast<std::int16_t>(r.left());
  top = static_cast<std::int16_t>(r.top());
  // The stored edge is exclusive while QRect::right() is inclusive, so it is built from the width:
  // left 10 and width 100 store 110, and Normal() takes the 1 off again.
  right = static_cast<std::int16_t>(r.left() + r.width());
  bottom = static_cast<std::int16_t>(r.top() + r.height());
}

QPoint CorrectedToScreen(const QRect& window, const QRect& screen) {
  QPoint p = window.topLeft();
  const int screenRight = screen.left() + screen.width();
  const int screenBottom = screen.top() + screen.height();
  // On a screen 1920 wide, a window 400 wide at x 1800 has its centre at 2000 and moves to 1520;
  // at x 1700 the centre is 1900 and it stays.
  if (p.x() + window.width() / 2 > screenRight) p.setX(screenRight - window.width());
  if (p.y() + window.height() / 2 > screenBottom) p.setY(screenBottom - window.height());
  // One visible pixel column is enough to stay: a width of 400 at x -400 is brought to the edge,
  // at -399 it is not.
  if (p.x() + window.width() <= screen.left()) p.setX(screen.left());
  if (p.y() + window.height() <= screen.top()) p.setY(screen.top());
  return p;
}

int MainWindowHeight(int b, const TWindowMetrics& m) {
  // With b = 24 and the default metrics this is 24 + 8 + 20 + 20 + 8 = 80.
  return b + 8 + m.menuHeight + m.captionHeight + 2 * m.frameHeight;
}

TSizeLimits MainWindowLimits(int b, const TWindowMetrics& m, const QSize& screen) {
  const int h = MainWindowHeight(b, m);
  // The same height in all three sizes leaves only the width to the user. For b = 24 and a frame
  // width of 4 the smallest is 27 * 23 + 60 + 8 = 689.
  return {QSize(screen.width(), h), QPoint(0, 0), QSize((b + 3) * 23 + 60 + 2 * m.frameWidth, h),
          QSize(screen.width(), h)};
}

TSizeLimits DocumentWindowLimits(const TWindowMetrics& m, const QSize& screen, int mainBottom) {
  // Maximized, the window fills what lies below the main window: 1080 - 80 = 1000 rows from y 80.
  // Dragging may still reach the full screen size.
  return {QSize(screen.width(), screen.height() - mainBottom), QPoint(0, mainBottom),
          QSize(2 * m.frameWidth, m.captionHeight + m.menuHeight + 2 * m.frameHeight), screen};
}

TSizeLimits MemoryViewerLimits(const TWindowMetrics& m, const QSize& screen, int mainBottom,
                               int abcdWidth, int abcdHeight, int rowLabelWidth) {
  const int w = abcdWidth - 1;
  const int h = abcdHeight + 2;
  // For w = 32, a label of 136 and default metrics: 16 + 8 + 544 + 138 + 19 = 725, or the screen's
  // width if that is smaller.
  const int width = std::min(screen.width(),
                             m.vScrollWidth + 2 * m.frameWidth + 17 * w + (rowLabelWidth + 2) + 19);
  const QSize maxSize(width, screen.height() - mainBottom);
  return {maxSize, QPoint(0, mainBottom),
          QSize(m.vScrollWidth + 2 * m.frameWidth + 2 * w + 3,
                m.hScrollHeight + m.captionHeight + 2 * m.frameHeight + 2 * h + 2),
          maxSize};
}

QPoint ScreenCornerPlace(const QRect& screen, const QSize& frame, int right, int bottom) {
  return QPoint(screen.x() + screen.width() - frame.width() - right,
                screen.y() + screen.height() - frame.height() - bottom);
}

int FlooredTop(int requestedTop, bool mainMaximized, int mainBottom) {
  return mainMaximized ? std::max(requestedTop, mainBottom) : requestedTop;
}

/*
 * Computes window places and sizes by integer arithmetic on its arguments, without touching a
 * widget. Far edges are taken as start plus extent, because QRect's right() and bottom() are one
 * less. FittedToScreen works each direction through FitSpan; ClearPlace gathers candidates with
 * PlacesBeside and tests them with CoversAny. ApplyPlacement runs FittedToScreen first and
 * CorrectedToScreen on its result.
 */
#include "ui/placement_geometry.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

// Left 10 and width 300 store right as 310, which Normal() turns back into the same rectangle.
// Coordinates must fit 16 bits, or the casts change them.
void TPlacement::SetNormal(const QRect& r) {
  left = static_cast<std::int16_t>(r.left());
  top = static_cast<std::int16_t>(r.top());
  right = static_cast<std::int16_t>(r.left() + r.width());
  bottom = static_cast<std::int16_t>(r.top() + r.height());
}

QPoint CorrectedToScreen(const QRect& window, const QRect& screen) {
  QPoint p = window.topLeft();
  const int screenRight = screen.left() + screen.width();
  const int screenBottom = screen.top() + screen.height();
  // On a screen 1920 wide, a window 800 wide at x 1600 has its centre at 2000 and moves to 1120;
  // at 1500 it stays, though it sticks out.
  if (p.x() + window.width() / 2 > screenRight) p.setX(screenRight - window.width());
  if (p.y() + window.height() / 2 > screenBottom) p.setY(screenBottom - window.height());
  if (p.x() + window.width() <= screen.left()) p.setX(screen.left());
  if (p.y() + window.height() <= screen.top()) p.setY(screen.top());
  return p;
}

int MainWindowHeight(int b, const TWindowMetrics& m) {
  return b + 8 + m.menuHeight + m.captionHeight + 2 * m.frameHeight;
}

TSizeLimits MainWindowLimits(int b, const TWindowMetrics& m, const QSize& screen) {
  const int h = MainWindowHeight(b, m);
  // The smallest and largest heights are the same h, so only the width can be dragged.
  return {QSize(screen.width(), h), QPoint(0, 0), QSize((b + 3) * 23 + 60 + 2 * m.frameWidth, h),
          QSize(screen.width(), h)};
}

TSizeLimits DocumentWindowLimits(const TWindowMetrics& m, const QSize& screen, int mainBottom) {
  return {QSize(screen.width(), screen.height() - mainBottom), QPoint(0, mainBottom),
          QSize(2 * m.frameWidth, m.captionHeight + m.menuHeight + 2 * m.frameHeight), screen};
}

TSizeLimits MemoryViewerLimits(const TWindowMetrics& m, const QSize& screen, int mainBottom,
                               int abcdWidth, int abcdHeight, int rowLabelWidth) {
  const int w = abcdWidth - 1;
  const int h = abcdHeight + 2;
  // With the default metrics, abcdWidth 33 and rowLabelWidth 130 this gives 16 + 8 + 544 + 132 +
  // 19 = 719, unless the screen is narrower.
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
  // A top equal to mainBottom is allowed, so mainBottom must be the first row below the main
  // window.
  return mainMaximized ? std::max(requestedTop, mainBottom) : requestedTop;
}

namespace {

// One direction of FittedToScreen: the start and the extent of the frame along it.
void FitSpan(int& start, int& extent, int areaStart, int areaExtent) {
  const int areaEnd = areaStart + areaExtent;
  if (extent > areaExtent) {
    const int room = areaEnd - start;
    // For an area from 0 to 1000 and an extent of 1200, start 300 leaves 700 and keeps it; start
    // 600 leaves only 400, so the extent becomes 1000 and the start then moves to 0.
    extent = start >= areaStart && room >= areaExtent / 2 ? room : areaExtent;
  }
  if (start + extent > areaEnd) start = areaEnd - extent;
  if (start < areaStart) start = areaStart;
}

bool CoversAny(const QRect& frame, const QList<QRect>& obstacles) {
  return std::any_of(obstacles.begin(), obstacles.end(),
                     [&](const QRect& o) { return o.intersects(frame); });
}

// The frame's places beside the obstacle, slid along that side onto the screen.
QList<QPoint> PlacesBeside(const QRect& frame, const QRect& o, const QRect& screen) {
  auto slide = [](int at, int extent, int start, int areaExtent) {
    // The outer max lets the area's start win when the frame is larger than the area.
    return std::max(start, std::min(at, start + areaExtent - extent));
  };
  const int x = slide(frame.x(), frame.width(), screen.x(), screen.width());
  const int y = slide(frame.y(), frame.height(), screen.y(), screen.height());
  return {QPoint(o.x() - frame.width(), y), QPoint(o.x() + o.width(), y),
          QPoint(x, o.y() - frame.height()), QPoint(x, o.y() + o.height())};
}

}  // namespace

QRect FittedToScreen(const QRect& client, const QMargins& frame, const QRect& available) {
  if (available.isEmpty()) return client;
  QRect outer = client.marginsAdded(frame);
  int x = outer.x(), width = outer.width(), y = outer.y(), height = outer.height();
  FitSpan(x, width, available.x(), available.width());
  FitSpan(y, height, available.y(), available.height());
  return QRect(x, y, width, height).marginsRemoved(frame);
}

QPoint ClearPlace(const QRect& frame, const QList<QRect>& obstacles, const QRect& screen) {
  if (!CoversAny(frame, obstacles)) return frame.topLeft();
  // Two steps: beside an obstacle the frame covers, and beside one that such a place covers.
  QList<QPoint> places;
  for (const QRect& o : obstacles)
    if (o.intersects(frame)) places << PlacesBeside(frame, o, screen);
  // The loop below appends to places, so it walks a copy, which also ends the search after the
  // second step.
  const QList<QPoint> first = places;
  for (const QPoint& p : first) {
    const QRect moved(p, frame.size());
    for (const QRect& o : obstacles)
      if (o.intersects(moved)) places << PlacesBeside(moved, o, screen);
  }
  QPoint best = frame.topLeft();
  int bestDistance = std::numeric_limits<int>::max();
  for (const QPoint& p : places) {
    const QRect moved(p, frame.size());
    // PlacesBeside slides along one direction only, so a candidate can still lie off the screen in
    // the other.
    if (!screen.contains(moved) || CoversAny(moved, obstacles)) continue;
    const int distance = std::abs(p.x() - frame.x()) + std::abs(p.y() - frame.y());
    // On equal distances the earlier candidate stays.
    if (distance < bestDistance) {
      best = p;
      bestDistance = distance;
    }
  }
  return best;
}

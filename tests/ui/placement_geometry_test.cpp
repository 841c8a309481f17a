/*
 * Checks the window placement arithmetic with plain numbers: bringing a saved window back onto a
 * screen, fitting a restored one to the available area, finding a spot clear of other windows,
 * placing panels from the bottom-right corner, and size limits. The tables supply rectangles and
 * expected results, and a short function makes the one call under test. The tests share no state,
 * so their order doesn't matter.
 */
#include "ui/placement_geometry.h"

#include <QtTest>

class PlacementGeometryTest : public QObject {
  Q_OBJECT
 private slots:
  void correctsToTheScreen_data();
  void correctsToTheScreen();
  void fitsTheAvailableArea_data();
  void fitsTheAvailableArea();
  void clearPlace_data();
  void clearPlace();
  void screenCornerPlace_data();
  void screenCornerPlace();
  void mainWindowHeightIsFixed();
  void memoryViewerIsNoWiderThanTheScreen();
  void floorAppliesOnlyWhileMainIsMaximized();
  void normalRectangleRoundTrips();
};

void PlacementGeometryTest::correctsToTheScreen_data() {
  QTest::addColumn<QRect>("window");
  QTest::addColumn<QRect>("screen");
  QTest::addColumn<QPoint>("expected");
  const QRect s800(0, 0, 800, 600);
  // The centre lies at 900 + 200 = 1100, past the right edge at 800, so the window moves left
  // until it ends at that edge: 800 - 400 = 400.
  QTest::newRow("saved on a wider screen") << QRect(900, 100, 400, 200) << s800 << QPoint(400, 100);
  // This row and the next fix the limit. At x = 600 the centre is exactly 800 and the window
  // stays; at 601 it is 801 and the window moves to 400.
  QTest::newRow("centre on the right edge stays")
      << QRect(600, 100, 400, 200) << s800 << QPoint(600, 100);
  QTest::newRow("centre past the right edge")
      << QRect(601, 100, 400, 200) << s800 << QPoint(400, 100);
  QTest::newRow("centre below the bottom") << QRect(10, 550, 400, 200) << s800 << QPoint(10, 400);
  QTest::newRow("both edges") << QRect(2000, 2000, 100, 100) << s800 << QPoint(700, 500);
  // The left side follows another rule than the right: a window stays while part of it shows, here
  // 100 pixels, although its centre at -100 is off the screen. The next row, ending exactly at 0,
  // shows nothing and moves to 0.
  QTest::newRow("partly off the left stays")
      << QRect(-300, 10, 400, 200) << s800 << QPoint(-300, 10);
  QTest::newRow("entirely off the left") << QRect(-400, 10, 400, 200) << s800 << QPoint(0, 10);
  QTest::newRow("entirely off the top") << QRect(10, -900, 400, 200) << s800 << QPoint(10, 0);
  // The left edge is -1024 here, so the window, which ends at -1700, goes to -1024 and not to 0.
  QTest::newRow("second screen origin")
      << QRect(-2000, 50, 300, 300) << QRect(-1024, 0, 1824, 768) << QPoint(-1024, 50);
}

void PlacementGeometryTest::correctsToTheScreen() {
  QFETCH(QRect, window);
  QFETCH(QRect, screen);
  QFETCH(QPoint, expected);
  QCOMPARE(CorrectedToScreen(window, screen), expected);
}

// A window restored at another screen size or scale, with a frame of 4 pixels and a caption of
// 20: its frame ends up on the available area, below a top panel of 30 pixels.
void PlacementGeometryTest::fitsTheAvailableArea_data() {
  QTest::addColumn<QRect>("client");
  QTest::addColumn<QRect>("expected");
  QTest::newRow("fits and stays") << QRect(100, 200, 400, 300) << QRect(100, 200, 400, 300);
  // The client area may reach down to 796, the area's bottom at 800 less the frame of 4. With its
  // top kept at 90, 706 pixels of height remain.
  QTest::newRow("taller than the area keeps its top")
      << QRect(10, 90, 400, 1200) << QRect(10, 90, 400, 800 - 90 - 4);
  // Keeping the top at 600 would leave only a strip, so the window moves up to 54, just below the
  // panel and its own caption, and takes the full 742 pixels: 54 + 742 = 796.
  QTest::newRow("taller, with less than half the area below its top")
      << QRect(10, 600, 400, 1200) << QRect(10, 30 + 24, 400, 770 - 28);
  QTest::newRow("wider than the area keeps its left")
      << QRect(200, 100, 1400, 300) << QRect(200, 100, 1024 - 200 - 4, 300);
  // A window that is small enough keeps its size and is only moved: 796 - 300 gives a top of 496.
  QTest::newRow("hangs over the bottom edge")
      << QRect(10, 600, 400, 300) << QRect(10, 800 - 4 - 300, 400, 300);
  QTest::newRow("caption above the top panel")
      << QRect(10, 40, 400, 300) << QRect(10, 30 + 24, 400, 300);
  QTest::newRow("partly off the left") << QRect(-100, 100, 400, 300) << QRect(4, 100, 400, 300);
}

void PlacementGeometryTest::fitsTheAvailableArea() {
  QFETCH(QRect, client);
  QFETCH(QRect, expected);
  const QRect available(0, 30, 1024, 770);
  const QRect fitted = FittedToScreen(client, QMargins(4, 24, 4, 4), available);
  QCOMPARE(fitted, expected);
  // Holds for all rows whatever their expected value: the client area with its frame added lies
  // wholly inside the available area.
  QVERIFY(available.contains(fitted.marginsAdded(QMargins(4, 24, 4, 4))));
}

// A dialog's frame of 200 x 100 and the windows it must keep clear of.
void PlacementGeometryTest::clearPlace_data() {
  QTest::addColumn<QRect>("frame");
  QTest::addColumn<QList<QRect>>("obstacles");
  QTest::addColumn<QPoint>("expected");
  const QRect tool(800, 60, 224, 300);  // a window at the screen's right edge
  QTest::newRow("covers nothing") << QRect(100, 100, 200, 100) << QList<QRect>{tool}
                                  << QPoint(100, 100);
  QTest::newRow("beside the window on its left")
      << QRect(700, 150, 200, 100) << QList<QRect>{tool} << QPoint(600, 150);
  QTest::newRow("below a bar across the screen")
      << QRect(412, 0, 200, 100) << QList<QRect>{QRect(0, 0, 1024, 60)} << QPoint(412, 60);
  // Moving down by 60 clears the bar but still overlaps the tool window, which starts at x = 800,
  // so a second move to 800 - 200 = 600 is needed.
  QTest::newRow("below the bar and left of the window")
      << QRect(750, 0, 200, 100) << QList<QRect>{QRect(0, 0, 1024, 60), tool} << QPoint(600, 60);
  // With the whole screen covered there is no clear place, and the frame keeps its position.
  QTest::newRow("no room anywhere stays")
      << QRect(100, 100, 200, 100) << QList<QRect>{QRect(0, 0, 1024, 768)} << QPoint(100, 100);
}

void PlacementGeometryTest::clearPlace() {
  QFETCH(QRect, frame);
  QFETCH(QList<QRect>, obstacles);
  QFETCH(QPoint, expected);
  QCOMPARE(ClearPlace(frame, obstacles, QRect(0, 0, 1024, 768)), expected);
}

// The interrupt panel's and the port panel's first places, from the screen's bottom-right
// corner, also on a screen whose area does not start at the origin.
void PlacementGeometryTest::screenCornerPlace_data() {
  QTest::addColumn<QRect>("screen");
  QTest::addColumn<int>("steps");  // steps in from the right; one more up from the bottom
  QTest::addColumn<QPoint>("expected");
  // One step is 24 pixels. The first row thus expects (700, 600) and the port panel (676, 576),
  // one step further in and up.
  const int step = 4 + 20;
  QTest::newRow("interrupt panel")
      << QRect(0, 0, 1024, 768) << 1 << QPoint(1024 - 300 - step, 768 - 120 - 2 * step);
  QTest::newRow("port panel") << QRect(0, 0, 1024, 768) << 2
                              << QPoint(1024 - 300 - 2 * step, 768 - 120 - 3 * step);
  QTest::newRow("area below a top panel, second screen")
      << QRect(1024, 30, 1280, 994) << 1
      << QPoint(1024 + 1280 - 300 - step, 30 + 994 - 120 - 2 * step);
}

void PlacementGeometryTest::screenCornerPlace() {
  QFETCH(QRect, screen);
  QFETCH(int, steps);
  QFETCH(QPoint, expected);
  const int step = 4 + 20;
  QCOMPARE(ScreenCornerPlace(screen, QSize(300, 120), steps * step, (steps + 1) * step), expected);
}

// The smallest and largest track heights are both 72, which is what stops the user from changing
// the height; the width may vary from 505 to 1024.
void PlacementGeometryTest::mainWindowHeightIsFixed() {
  const TWindowMetrics m{4, 4, 20, 20, 16, 16};
  const TSizeLimits limits = MainWindowLimits(16, m, QSize(1024, 768));
  // 16 + 8 for the speed bar, 20 menu, 20 caption, 8 frame.
  QCOMPARE(limits.minTrack, QSize(19 * 23 + 60 + 8, 72));
  QCOMPARE(limits.maxTrack, QSize(1024, 72));
  QCOMPARE(limits.maxSize, QSize(1024, 72));
  QCOMPARE(limits.maxPosition, QPoint(0, 0));
}

void PlacementGeometryTest::memoryViewerIsNoWiderThanTheScreen() {
  const TWindowMetrics m{4, 4, 20, 20, 16, 16};
  const TSizeLimits wide = MemoryViewerLimits(m, QSize(1024, 768), 72, 41, 19, 161);
  // The full width comes to 886, which fits on 1024. On the 640 pixel screen below, the screen's
  // width takes over. The height leaves out the 72 pixels at the top, where maxPosition also
  // starts.
  QCOMPARE(wide.maxSize, QSize(16 + 8 + 17 * 40 + 163 + 19, 768 - 72));
  QCOMPARE(wide.maxTrack, wide.maxSize);
  QCOMPARE(wide.minTrack, QSize(16 + 8 + 80 + 3, 16 + 20 + 8 + 42 + 2));
  const TSizeLimits narrow = MemoryViewerLimits(m, QSize(640, 480), 72, 41, 19, 161);
  QCOMPARE(narrow.maxSize.width(), 640);
  QCOMPARE(narrow.maxPosition, QPoint(0, 72));
}

// The floor only ever pushes down: 10 becomes 72, while 100 is already below it and stays.
void PlacementGeometryTest::floorAppliesOnlyWhileMainIsMaximized() {
  QCOMPARE(FlooredTop(10, true, 72), 72);
  QCOMPARE(FlooredTop(100, true, 72), 100);
  QCOMPARE(FlooredTop(10, false, 72), 10);
}

void PlacementGeometryTest::normalRectangleRoundTrips() {
  TPlacement p;
  p.SetNormal(QRect(-20, 30, 400, 150));
  QCOMPARE(p.left, -20);
  // right and bottom are left + width and top + height, so -20 + 400 = 380. QRect::right() would
  // give 379, one less, so mixing the two would shrink a window by a pixel per round trip.
  QCOMPARE(p.right, 380);
  QCOMPARE(p.bottom, 180);
  QCOMPARE(p.Normal(), QRect(-20, 30, 400, 150));
}

// The functions under test work on plain values, so no application object is created.
QTEST_APPLESS_MAIN(PlacementGeometryTest)
#include "placement_geometry_test.moc"

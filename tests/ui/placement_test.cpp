/*
 * Checks that a window's place, size and maximized state survive a trip through an ini file, that
 * unreachable or oversized placements are pulled back onto the screen, and that the floor and size
 * limits hold on live widgets. Placements go in through SavePlacement or as raw text through
 * WriteIni, and come out through RestorePlacement or as raw text through Ini. The settings object
 * and the two raw helpers share only the file on disk, so a test sees what was really written
 * there. The last two tests leave that file alone and move or resize widgets directly.
 */
#include "ui/placement.h"

#include <QScreen>
#include <QtTest>

#include "app/settings.h"
#include "main_window_fixture.h"

// Placement of a plain window through a settings file of its own.
class PlacementTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void normalWindowRoundTrips();
  void maximizedWindowComesBackMaximized();
  void tenKeysInTheirOrder();
  void missingKeysKeepTheCurrentPlacement();
  // QtTest pairs a slot ending in _data with the test of the same name and runs that test once for
  // each row.
  void unreachableWindowIsBroughtBack_data();
  void unreachableWindowIsBroughtBack();
  void windowSavedAtAnotherScaleFits();
  void otherSectionsAreKept();
  void floorHoldsOnlyWhileMainIsMaximized();
  void sizeLimitsHoldForTheUser();

 private:
  QByteArray Ini() const;
  void WriteIni(const QByteArray& text) const;

  // Declared before settings_ and so destroyed after it: the directory outlasts the object that
  // works on a file inside it.
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<TSettings> settings_;
};

// QtTest calls this before each test function and before each data row, so no placement leaks from
// one case into the next.
void PlacementTest::init() {
  dir_ = std::make_unique<QTemporaryDir>();
  settings_ = std::make_unique<TSettings>(dir_->filePath("kobune.ini").toStdString());
}

// Reads the file afresh on each call, so a check made right after SavePlacement also shows that
// the save has reached the disk.
QByteArray PlacementTest::Ini() const {
  QFile file(dir_->filePath("kobune.ini"));
  file.open(QIODevice::ReadOnly);
  return file.readAll();
}

// WriteOnly truncates, so the text replaces the whole file. The QFile destructor closes the file,
// which makes the text readable by the time this returns.
void PlacementTest::WriteIni(const QByteArray& text) const {
  QFile file(dir_->filePath("kobune.ini"));
  file.open(QIODevice::WriteOnly);
  file.write(text);
}

void PlacementTest::normalWindowRoundTrips() {
  {
    QWidget window;
    window.setGeometry(120, 80, 450, 150);
    window.show();
    SavePlacement(&window, settings_.get(), "TForm_CodeEdit");
  }
  QWidget again;
  // A start that differs from the saved place in every value; a restore that did nothing would
  // fail the comparison.
  again.setGeometry(0, 0, 100, 100);
  RestorePlacement(&again, settings_.get(), "TForm_CodeEdit");
  QCOMPARE(again.geometry(), QRect(120, 80, 450, 150));
  QCOMPARE(again.windowState(), Qt::WindowNoState);
}

void PlacementTest::maximizedWindowComesBackMaximized() {
  {
    QWidget window;
    window.setGeometry(100, 90, 300, 200);
    window.showMaximized();
    // The window system may apply the maximized state later, so the save has to wait until it is
    // in force.
    QTRY_VERIFY(window.isMaximized());
    SavePlacement(&window, settings_.get(), "TForm_VMOut");
  }
  QVERIFY(Ini().contains("PlaceShowCmd=3"));
  QVERIFY(Ini().contains("PlaceNormalPos.Right=400"));  // the size it is restored to
  QWidget again;
  RestorePlacement(&again, settings_.get(), "TForm_VMOut");
  QVERIFY(again.windowState() & Qt::WindowMaximized);
  // Leaving the maximized state must uncover the normal rectangle that was saved: left 100 plus
  // width 300 is the Right=400 checked above.
  again.showNormal();
  QTRY_COMPARE(again.geometry(), QRect(100, 90, 300, 200));
}

void PlacementTest::tenKeysInTheirOrder() {
  QWidget window;
  window.setGeometry(10, 20, 300, 200);
  SavePlacement(&window, settings_.get(), "TForm_VMRegister");
  // The whole file is compared, so an extra key, a missing one or a changed order fails. Right and
  // Bottom lie one past the last pixel: 10 + 300 = 310 and 20 + 200 = 220.
  QCOMPARE(Ini(), QByteArray("[TForm_VMRegister]\n"
                             "PlaceFlags=0\n"
                             "PlaceShowCmd=1\n"
                             "PlaceMinPos.X=-1\n"
                             "PlaceMinPos.Y=-1\n"
                             "PlaceMaxPos.X=-1\n"
                             "PlaceMaxPos.Y=-1\n"
                             "PlaceNormalPos.Left=10\n"
                             "PlaceNormalPos.Top=20\n"
                             "PlaceNormalPos.Right=310\n"
                             "PlaceNormalPos.Bottom=220\n"));
}

void PlacementTest::missingKeysKeepTheCurrentPlacement() {
  // Only the left edge is given. The other three come from the window: right 10 + 300 = 310, top
  // 60, bottom 260, which makes the width 310 - 50 = 260 and leaves the height at 200.
  WriteIni("[TForm_CodeView]\nPlaceNormalPos.Left=50\n");
  QWidget window;
  window.setGeometry(10, 60, 300, 200);
  RestorePlacement(&window, settings_.get(), "TForm_CodeView");
  QCOMPARE(window.geometry(), QRect(50, 60, 260, 200));  // the right edge stayed where it was
  QWidget other;
  other.setGeometry(10, 60, 300, 200);
  RestorePlacement(&other, settings_.get(), "TForm_MemView");  // no section at all
  QCOMPARE(other.geometry(), QRect(10, 60, 300, 200));
  RestorePlacement(&other, nullptr, "TForm_MemView");  // no settings file at all
  QCOMPARE(other.geometry(), QRect(10, 60, 300, 200));
}

namespace {

QByteArray EditorSection(int l, int t, int r, int b) {
  return QStringLiteral(
             "[TForm_CodeEdit]\nPlaceNormalPos.Left=%1\nPlaceNormalPos.Top=%2\n"
             "PlaceNormalPos.Right=%3\nPlaceNormalPos.Bottom=%4\n")
      .arg(l)
      .arg(t)
      .arg(r)
      .arg(b)
      .toUtf8();
}

}  // namespace

// The expected places are those of the frame, which the window is brought back with.
void PlacementTest::unreachableWindowIsBroughtBack_data() {
  QTest::addColumn<QByteArray>("ini");
  QTest::addColumn<QPoint>("expected");
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // One past the last column; QRect::right() would be one less.
  const int right = screen.x() + screen.width();
  // The temporary widget lives until the end of this statement, long enough for its margins to be
  // read.
  const QMargins frame = FrameMargins(std::make_unique<QWidget>().get());
  // The saved width is 400 and 300 of it lie beyond the screen. The window moves left until its
  // frame ends at the screen edge, so the frame starts at right - 400 less both side margins; the
  // height on screen stays as saved.
  QTest::newRow("saved on a wider screen")
      << EditorSection(right - 100, 50, right + 300, 200)
      << QPoint(right - 400 - frame.left() - frame.right(), 50 - frame.top());
  // Only the x of the frame is pulled in, to the left edge of the screen; the top is kept.
  QTest::newRow("off the left edge")
      << EditorSection(-900, 50, -500, 200) << QPoint(screen.x(), 50 - frame.top());
  QTest::newRow("off the top edge")
      << EditorSection(40, -900, 440, -750) << QPoint(40 - frame.left(), screen.y());
}

void PlacementTest::unreachableWindowIsBroughtBack() {
  QFETCH(QByteArray, ini);
  QFETCH(QPoint, expected);
  WriteIni(ini);
  QWidget window;
  RestorePlacement(&window, settings_.get(), "TForm_CodeEdit");
  const QMargins frame = FrameMargins(&window);
  // The window is never shown, so the frame corner is worked out from the client area and the
  // margins.
  QCOMPARE(window.geometry().topLeft() - QPoint(frame.left(), frame.top()), expected);
}

// A placement saved at a smaller scale (or on a larger screen) comes back with the whole
// window, frame included, on the available screen; a window that stood below the main window
// keeps its top edge and gives up its bottom.
void PlacementTest::windowSavedAtAnotherScaleFits() {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // As wide as the screen but starting 20 pixels in, and twice as high as the screen, so it sticks
  // out at the right and at the bottom.
  WriteIni(EditorSection(screen.x() + 20, screen.y() + 90, screen.x() + 20 + screen.width(),
                         screen.y() + 90 + 2 * screen.height()));
  QWidget window;
  RestorePlacement(&window, settings_.get(), "TForm_CodeEdit");
  const QRect frame = window.geometry().marginsAdded(FrameMargins(&window));
  QVERIFY2(screen.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                  .arg(frame.x())
                                                  .arg(frame.y())
                                                  .arg(frame.width())
                                                  .arg(frame.height())));
  QCOMPARE(window.geometry().top(), screen.y() + 90);
  // Both sides are QRect::bottom(), the last row inside, so equality means the frame ends exactly
  // at the screen edge.
  QCOMPARE(frame.bottom(), screen.bottom());
}

void PlacementTest::otherSectionsAreKept() {
  WriteIni("[Option]\nExtendedMode=1\n");
  QWidget window;
  SavePlacement(&window, settings_.get(), "TForm_Main");
  // The older section must stay first and unchanged, with the new one added after it.
  QVERIFY(Ini().startsWith("[Option]\nExtendedMode=1\n"));
  QVERIFY(Ini().contains("[TForm_Main]"));
}

void PlacementTest::floorHoldsOnlyWhileMainIsMaximized() {
  TMainWindowFixture f;
  f.Start(600);
  TForm_Main& main = *f.window;
  main.show();
  QWidget tool;
  // The rule is set up while the main window is still normal, so the test sees it take effect
  // later, with no second call.
  KeepBelowMaximizedMainWindow(&tool, *f.context);
  tool.setGeometry(100, 200, 200, 100);
  tool.show();
  tool.move(100, 10);
  QCOMPARE(tool.pos(), QPoint(100, 10));  // the main window is in its normal state
  main.showMaximized();
  QTRY_VERIFY(main.isMaximized());
  // QRect::bottom() is the last row inside the frame; the first free row is one further down.
  const int bottom = main.frameGeometry().bottom() + 1;
  tool.move(150, 5);
  // The x of 150 is kept and only the y of 5 is pushed down to the floor. The check retries
  // because the correction may follow the move.
  QTRY_COMPARE(tool.pos(), QPoint(150, bottom));
  // A place already below the floor must not be touched.
  tool.move(150, bottom + 40);
  QCOMPARE(tool.pos(), QPoint(150, bottom + 40));
}

void PlacementTest::sizeLimitsHoldForTheUser() {
  QWidget window;
  const TWindowMetrics m = SystemWindowMetrics(&window);
  QVERIFY(m.captionHeight > 0 && m.vScrollWidth > 0);
  ApplySizeLimits(&window, MemoryViewerLimits(m, QSize(1024, 768), 72, 41, 19, 161));
  // The fixed part is 17 * 40 + 163 + 19 = 862 pixels; the scroll bar and two frame widths come on
  // top and depend on the system.
  const int widest = m.vScrollWidth + 2 * m.frameWidth + 17 * 40 + 163 + 19;
  // Qt clamps resize to the widget's limits, so asking for far too much shows the maximum: a
  // height of 768 - 72 = 696.
  window.resize(2000, 2000);
  QCOMPARE(window.size(), QSize(widest, 768 - 72));
  // In the same way a request for one pixel stops at the minimum size, which must be a usable one.
  window.resize(1, 1);
  QCOMPARE(window.minimumSize(), window.size());
  QVERIFY(window.width() > 80 && window.height() > 40);
}

// Creates the application and runs the private slots; the moc include after it is needed because
// the Q_OBJECT class is defined in a source file.
QTEST_MAIN(PlacementTest)
#include "placement_test.moc"

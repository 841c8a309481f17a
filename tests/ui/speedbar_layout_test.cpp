/*
 * Checks where the speed bar's buttons go, which button size a screen allows, and how button names
 * map to table entries. The position tests compare known left edges and then make sure that the
 * whole row fits the minimum width and height. The size tests give a screen width, a menu height
 * and a stored wish, and expect that wish or a replacement for it.
 */
#include "ui/speedbar_layout.h"

#include <QtTest>

#include "ui/speedbar_table.h"

class SpeedBarLayoutTest : public QObject {
  Q_OBJECT
 private slots:
  void placesButtons_data();
  void placesButtons();
  void smallBarMatchesTheKnownPositions();
  void everyButtonFitsTheMinimumWidth_data();
  void everyButtonFitsTheMinimumWidth();
  void validatesTheSize_data();
  void validatesTheSize();
  void findsButtonsWithoutRegardToCase();
};

void SpeedBarLayoutTest::placesButtons_data() {
  QTest::addColumn<int>("size");
  QTest::addColumn<QString>("name");
  QTest::addColumn<int>("left");
  // Buttons follow each other at size + 3, and a gap between groups adds 10. EDIT_UNDO comes after
  // four buttons and one gap: at 16 that is 2 + 4 * 19 + 10 = 88, at 32 it is 2 + 4 * 35 + 10 =
  // 152.
  const struct {
    const char* name;
    int at16, at24, at32;
  } rows[] = {
      {"File_NEW", 2, 2, 2},
      {"EDIT_UNDO", 88, 120, 152},
      {"RUN_ASM", 174, 238, 302},
      {"RUN_FAST", 269, 373, 477},
      {"WINDOW_CODEEDIT", 298, 410, 522},
      {"WINDOW_INT", 412, 572, 732},
      {"HELP", 441, 609, 777},
      {"EXIT", 470, 646, 822},
  };
  for (const auto& r : rows) {
    QTest::addRow("%s@16", r.name) << 16 << r.name << r.at16;
    QTest::addRow("%s@24", r.name) << 24 << r.name << r.at24;
    QTest::addRow("%s@32", r.name) << 32 << r.name << r.at32;
  }
}

void SpeedBarLayoutTest::placesButtons() {
  QFETCH(int, size);
  QFETCH(QString, name);
  QFETCH(int, left);
  const int entry = SpeedBarEntryIndex(name.toStdString());
  const auto places = SpeedButtonPlaces(size);
  // Places are searched by their table entry, since an entry's index is not its position in the
  // row.
  auto it = std::ranges::find(places, entry, &TSpeedButtonPlace::entry);
  QVERIFY(it != places.end());
  QCOMPARE(it->left, left);
  QCOMPARE(it->top, 2);
  QCOMPARE(it->side, size + 4);
}

void SpeedBarLayoutTest::smallBarMatchesTheKnownPositions() {
  std::vector<int> lefts;
  for (const auto& p : SpeedButtonPlaces(16)) lefts.push_back(p.left);
  // The steps are 19 inside a group and 29 across a gap, as from 59 to 88. A button is 20 wide, so
  // neighbours share one pixel.
  const std::vector<int> expected = {2,   21,  40,  59,  88,  107, 126, 145, 174, 193, 212, 231,
                                     250, 269, 298, 317, 336, 355, 374, 393, 412, 441, 470};
  QCOMPARE(lefts, expected);
}

void SpeedBarLayoutTest::everyButtonFitsTheMinimumWidth_data() {
  QTest::addColumn<int>("size");
  for (int s : kSpeedBarSizes) QTest::addRow("%d", s) << s;
}

void SpeedBarLayoutTest::everyButtonFitsTheMinimumWidth() {
  QFETCH(int, size);
  const auto places = SpeedButtonPlaces(size);
  QCOMPARE(static_cast<int>(places.size()), kSpeedButtonCount);
  // Testing the last place covers the whole row, because the places run from left to right. At 32
  // it ends at 822 + 36 = 858.
  QVERIFY(places.back().left + places.back().side <= SpeedBarMinimumClientWidth(size, 0));
  QVERIFY(places.front().top + places.front().side <= SpeedBarClientHeight(size));
}

void SpeedBarLayoutTest::validatesTheSize_data() {
  QTest::addColumn<int>("screenWidth");
  QTest::addColumn<int>("menuHeight");
  QTest::addColumn<int>("stored");  // 0: no stored value
  QTest::addColumn<int>("expected");
  // A sizing frame of 4 pixels: 640 leaves 632, 800 leaves 792, 1024 leaves 1016.
  QTest::newRow("640, nothing stored") << 640 << 20 << 0 << 16;
  // A size that does not fit gives way to a smaller one that does.
  QTest::newRow("640, large asked") << 640 << 20 << 32 << 16;
  QTest::newRow("640, medium asked") << 640 << 20 << 24 << 16;
  QTest::newRow("800, nothing stored") << 800 << 20 << 0 << 24;
  QTest::newRow("800, large asked") << 800 << 20 << 32 << 24;
  QTest::newRow("800, small asked") << 800 << 20 << 16 << 16;
  QTest::newRow("1024, nothing stored") << 1024 << 20 << 0 << 32;
  QTest::newRow("1024, medium asked") << 1024 << 20 << 24 << 24;
  QTest::newRow("1024, small asked") << 1024 << 20 << 16 << 16;
  // 20 is not one of the sizes, so it counts as nothing stored and the largest that fits is taken.
  QTest::newRow("1024, 20 stored") << 1024 << 20 << 20 << 32;
  QTest::newRow("800, 20 stored") << 800 << 20 << 20 << 24;
  // The medium bar needs 23 * 27 + 60 = 681, which is exactly what is left here; one pixel less
  // rules it out.
  QTest::newRow("689 leaves 681: medium fits") << 689 << 20 << 24 << 24;
  QTest::newRow("688 leaves 680: medium does not") << 688 << 20 << 24 << 16;
  // The large bar needs 23 * 35 + 60 = 865. One pixel less in the next row falls back to 24, not
  // to 16.
  QTest::newRow("873 leaves 865: large fits") << 873 << 20 << 32 << 32;
  QTest::newRow("872 leaves 864: large does not") << 872 << 20 << 32 << 24;
  // A small button is 16 + 4 = 20 high. A menu of 21 rules that size out, and the result is the
  // largest that fits, not the next one up.
  QTest::newRow("menu taller than a small bar") << 1024 << 21 << 16 << 32;
  QTest::newRow("menu as tall as a small bar") << 1024 << 20 << 16 << 16;
}

void SpeedBarLayoutTest::validatesTheSize() {
  QFETCH(int, screenWidth);
  QFETCH(int, menuHeight);
  QFETCH(int, stored);
  QFETCH(int, expected);
  const TSpeedBarScreen screen{screenWidth, 4, menuHeight};
  // The column holds a plain int, so 0 is turned into an empty optional here.
  QCOMPARE(ValidSpeedBarSize(stored ? std::optional<int>(stored) : std::nullopt, screen), expected);
}

void SpeedBarLayoutTest::findsButtonsWithoutRegardToCase() {
  QCOMPARE(SpeedBarEntryIndex("file_new"), 0);
  QCOMPARE(SpeedBarEntryIndex("Run_Run"), 14);
  // EXIT is the 23rd button but has index 27, so the table counts more than buttons.
  QCOMPARE(SpeedBarEntryIndex("EXIT"), 27);
  QCOMPARE(SpeedBarEntryIndex(""), -1);
  // The start of a name, as in RUN_RUN, is no match; the whole name is needed.
  QCOMPARE(SpeedBarEntryIndex("RUN"), -1);
}

QTEST_APPLESS_MAIN(SpeedBarLayoutTest)
#include "speedbar_layout_test.moc"

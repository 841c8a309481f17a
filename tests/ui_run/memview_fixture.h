#pragma once

#include <QHeaderView>
#include <QPaintEvent>
#include <QRegion>
#include <QScrollBar>
#include <QTableView>
#include <QtTest>

#include "run_fixture.h"
#include "ui/memview.h"
#include "ui/memview_model.h"

// The run fixture with memory viewers made as the main window makes them, through the factory.
struct TMemViewFixture : TRunFixture {
  TForm_MemView* NewViewer() {
    TForm_MemView* viewer = windows.CreateMemoryViewer();
    if (viewer) (void)QTest::qWaitForWindowExposed(viewer);
    QCoreApplication::processEvents();
    return viewer;
  }
  void WriteIni(const QByteArray& text) const { Write("kobune.ini", text); }
};

// Collects the regions the grid paints, to see which cells a change redraws.
class TPaintRecorder : public QObject {
 public:
  explicit TPaintRecorder(QWidget* widget) { widget->installEventFilter(this); }
  QRegion painted;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
};

inline QRect CellRect(const TForm_MemView& viewer, TWord address) {
  return viewer.Grid()->visualRect(viewer.Model().IndexOf(address));
}

inline QRect CharacterRect(const TForm_MemView& viewer, TWord address) {
  return viewer.Grid()->visualRect(
      viewer.Model().index(address / 16, TMemViewModel::kCharacterColumn));
}

// The pixel in the bottom-right corner of a cell, inside the grid lines and below the text: the
// cell's background as the grid painted it.
inline QColor CellBackground(const TForm_MemView& viewer, TWord address) {
  QWidget* viewport = viewer.Grid()->viewport();
  const QImage image = viewport->grab().toImage();
  const QRect cell = CellRect(viewer, address);
  return image.pixelColor(cell.right() - 2, cell.bottom() - 2);
}

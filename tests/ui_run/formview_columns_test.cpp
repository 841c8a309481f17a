// The code viewer's columns: the designed widths at first, header borders the user can drag to
// widen a column, and the whole text of a cell that its column cuts as the cell's tooltip.
#include <QHeaderView>
#include <QTableView>
#include <QToolTip>
#include <QtTest>

#include "run_fixture.h"
#include "ui/formview.h"
#include "ui/formview_model.h"

namespace {

// A label, an operation and an operand longer than their headers.
const QByteArray kLongFields =
    "PRTNUM   START\r\n"
    "         LD      GR1,POWERS,GR2\r\n"
    "         RET\r\n"
    "POWERS   DC      1\r\n"
    "         END\r\n";

}  // namespace

class TFormViewColumnsTest : public QObject {
  Q_OBJECT
 private:
  std::unique_ptr<TRunFixture> f_;

  TForm_CodeView* Viewer() const { return f_->windows.CodeViewer(); }
  QTableView* Grid() const { return Viewer()->Grid(); }
  QList<int> Widths() const {
    QList<int> widths;
    for (int c = 0; c < TCodeViewModel::kColumns; ++c) widths << Grid()->columnWidth(c);
    return widths;
  }
  // Drags the right border of the column's header by dx pixels, as the user does.
  void DragBorder(int column, int dx) const {
    QHeaderView* header = Grid()->horizontalHeader();
    QWidget* area = header->viewport();
    const int border = header->sectionViewportPosition(column) + header->sectionSize(column) - 1;
    const QPoint from(border, header->height() / 2);
    QTest::mousePress(area, Qt::LeftButton, {}, from);
    QTest::mouseMove(area, from + QPoint(dx / 2, 0));
    QTest::mouseMove(area, from + QPoint(dx, 0));
    QTest::mouseRelease(area, Qt::LeftButton, {}, from + QPoint(dx, 0));
  }
  // The tooltip the grid shows over the cell of the viewer row and column; empty for none.
  QString TooltipOver(int row, int column) const {
    QWidget* area = Grid()->viewport();
    const QPoint at = Grid()->visualRect(Grid()->model()->index(row - 1, column)).center();
    QHelpEvent event(QEvent::ToolTip, at, area->mapToGlobal(at));
    QApplication::sendEvent(area, &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  }

 private slots:
  void init() {
    f_ = std::make_unique<TRunFixture>();
    QVERIFY(f_->Assemble("LONG.CAS", kLongFields));
    QVERIFY(QTest::qWaitForWindowExposed(Viewer()));
  }
  void cleanup() { f_.reset(); }

  // The columns hold at first what their designed headers were made for, in the grid's own
  // font: the picture cell is square, and no cell of the listing's longest fields is cut.
  void DesignedWidthsAtFirst_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addRow("label") << 1 << 4 << "PRTNUM";
    QTest::addRow("operation") << 1 << 5 << "START";
    QTest::addRow("operand") << 2 << 6 << "GR1,POWERS,GR2";
    QTest::addRow("object words") << 2 << 3 << "1012 0004 ";
    QTest::addRow("address") << 2 << 2 << "0000";
  }
  void DesignedWidthsAtFirst() {
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, text);
    QCOMPARE(Grid()->columnWidth(0), Grid()->rowHeight(0));
    QCOMPARE(Viewer()->Model().Text(row, column), text);
    QCOMPARE(TooltipOver(row, column), QString());
  }

  void DraggingABorderWidensTheColumn_data() {
    QTest::addColumn<int>("column");
    for (int c = 1; c <= 6; ++c) QTest::addRow("column %d", c) << c;
  }
  // The comment column gives up what the dragged column takes; the others stay.
  void DraggingABorderWidensTheColumn() {
    QFETCH(int, column);
    const QList<int> before = Widths();
    DragBorder(column, 40);
    QList<int> expected = before;
    expected[column] += 40;
    expected[7] -= 40;
    QCOMPARE(Widths(), expected);
    // The resize rule still holds for the window afterwards.
    Viewer()->resize(Viewer()->width() + 30, Viewer()->height());
    QCoreApplication::sendPostedEvents();
    expected[7] += 30;
    QCOMPARE(Widths(), expected);
  }

  // The cells that need no tooltip come first: a tooltip once shown stays a moment after it is
  // hidden.
  void CutCellsShowTheirWholeText() {
    QCOMPARE(TooltipOver(1, 1), QString());  // "1" fits
    QCOMPARE(TooltipOver(2, 5), QString());  // "LD" fits
    DragBorder(6, -40);
    QCOMPARE(TooltipOver(2, 6), "GR1,POWERS,GR2");
    DragBorder(4, -20);
    QCOMPARE(TooltipOver(1, 4), "PRTNUM");
  }
};

QTEST_MAIN(TFormViewColumnsTest)
#include "formview_columns_test.moc"

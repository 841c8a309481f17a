// The code viewer: the rows of a listing, the marks, the breakpoint command, the pop-up menu,
// the scroll rule and the resize rule.
#include "ui/formview.h"

#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>
#include <QTableView>
#include <QToolTip>
#include <QtTest>

#include "run_fixture.h"
#include "status_panel_check.h"
#include "ui/formview_model.h"
#include "ui/formview_scroll.h"

namespace {

const QByteArray kFiveLines =
    "PROG     START\r\n"
    "         LD      GR1,DATA\r\n"
    "         RET\r\n"
    "DATA     DC      5\r\n"
    "         END\r\n";

// A row's texts in columns 1 to 7.
QStringList RowTexts(const TCodeViewModel& model, int row) {
  QStringList texts;
  // Column 0 is left out because it holds the mark, which is read through kMarkRole. With eight
  // columns the list has seven texts, so column c stands at index c - 1.
  for (int c = 1; c < TCodeViewModel::kColumns; ++c) texts << model.Text(row, c);
  return texts;
}

}  // namespace

// Qt Test runs the private slots as tests, with init and cleanup around each run. A test gets its
// viewer either from Assemble, which fills it with a listing and a pop-up menu, or from
// NewCodeViewer, which leaves it empty and without a menu.
class TFormViewTest : public QObject {
  Q_OBJECT
 private:
  // Owns the manager, the windows and the scripted prompts of one test. Pointers taken from it
  // must not be kept past cleanup.
  std::unique_ptr<TRunFixture> f_;

  TForm_CodeView* Viewer() const { return f_->windows.CodeViewer(); }
  QRect Cell(int row, int column) const {
    QTableView* grid = Viewer()->Grid();
    return grid->visualRect(grid->model()->index(row - 1, column));
  }
  // Keys of the viewer's own (F3) act in its active window.
  static bool Activate(QWidget* window) {
    // This only asks the window system for activation, which may come later. Without the wait a
    // key could be sent before the viewer is active.
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
  }

 private slots:
  void init() { f_ = std::make_unique<TRunFixture>(); }
  void cleanup() { f_.reset(); }

  void HeadersOfAnEmptyViewer() {
    auto* viewer = f_->NewCodeViewer();
    QCOMPARE(f_->manager->Links().CodeViewer(), viewer);
    QCOMPARE(viewer->windowTitle(), "コードビュアー");
    const QStringList headers = {"",       "行番号",  "ｱﾄﾞﾚｽ",          "       実行コード       ",
                                 "ラベル", " 命 令 ", "  オぺランド  ", "コメント"};
    for (int c = 0; c < TCodeViewModel::kColumns; ++c)
      QCOMPARE(viewer->Grid()->model()->headerData(c, Qt::Horizontal).toString(), headers[c]);
    QCOMPARE(viewer->Grid()->model()->rowCount(), 1);  // one empty row
    QCOMPARE(viewer->CursorLine(), 1);                 // MarkLine (1) at creation
    // The mark column is as wide as a row is high, which makes its cells square.
    QCOMPARE(viewer->Grid()->columnWidth(0), viewer->Grid()->rowHeight(0));
    QVERIFY(!viewer->PopupMenu());
  }

  void FiveLineListing() {
    QVERIFY(f_->Assemble("FIVE.CAS", kFiveLines));
    TForm_CodeView* viewer = Viewer();
    QVERIFY(viewer);
    QCOMPARE(viewer->windowTitle(),
             "コードビュア - " + QString::fromStdString(f_->manager->FileName()));
    const TCodeViewModel& model = viewer->Model();
    QCOMPARE(model.rowCount(), 6);  // five lines and the empty row
    QCOMPARE(RowTexts(model, 1), (QStringList{"1", "0000", "", "PROG", "START", "", ""}));
    // Each word of code is shown as four hex digits and a space, so the text ends in a space even
    // after the last word.
    QCOMPARE(RowTexts(model, 2),
             (QStringList{"2", "0000", "1010 0004 ", "", "LD", "GR1,DATA", ""}));
    QCOMPARE(RowTexts(model, 3), (QStringList{"3", "0002", "8100 0000 ", "", "RET", "", ""}));
    QCOMPARE(RowTexts(model, 4), (QStringList{"4", "0004", "0005 ", "DATA", "DC", "5", ""}));
    // END produces no code, so both its address and its code stay empty.
    QCOMPARE(RowTexts(model, 5), (QStringList{"5", "", "", "", "END", "", ""}));
    QCOMPARE(RowTexts(model, 6), QStringList(7, QString()));
    QCOMPARE(viewer->RunModeText(), "実行可能");
    QCOMPARE(viewer->CursorLine(), 2);  // the reset marks the entry's line
    QVERIFY(viewer->Grid()->selectionModel()->isRowSelected(1, {}));
  }

  void StorageAndCommentRows() {
    QVERIFY(f_->Assemble("DS.CAS",
                         "P        START\r\n"
                         "         RET\r\n"
                         "AREA     DS      3\r\n"
                         "NONE     DS      0\r\n"
                         ";abc\r\n"
                         "         END\r\n"));
    const TCodeViewModel& model = Viewer()->Model();
    // A DS line shows its word and a count in one row instead of repeating the word. A count of
    // zero still gets a row with the text.
    QCOMPARE(model.Text(3, 3), "0000 × 3語");
    QCOMPARE(model.Text(4, 3), "0000 × 0語");
    QCOMPARE(RowTexts(model, 5), (QStringList{"5", "", "", "", "", "", ";abc"}));
  }

  void MarksFollowThePcAndBreakpointsWin() {
    QVERIFY(f_->Assemble("FIVE.CAS", kFiveLines));
    const TCodeViewModel& model = Viewer()->Model();
    // Takes a listing line, like Cell, and turns the model's integer back into the enum.
    const auto mark = [&](int row) {
      return static_cast<TCodeViewModel::TMark>(
          model.data(model.index(row - 1, 0), TCodeViewModel::kMarkRole).toInt());
    };
    using TMark = TCodeViewModel::TMark;
    QCOMPARE(mark(2), TMark::NextInstruction);
    QCOMPARE(mark(3), TMark::None);
    f_->manager->SetBreakpoint(2, true);
    QCOMPARE(mark(2), TMark::Breakpoint);
    // A PC without a line: no row is marked.
    f_->manager->Machine().SetPC(0x0100);
    // The program fills only 0000 to 0004, so 0x0100 belongs to no line and LineOfAddress gives 0.
    Viewer()->MarkLine(f_->manager->LineOfAddress(0x0100));
    for (int row = 1; row <= 6; ++row) QVERIFY(mark(row) != TMark::NextInstruction);
    QCOMPARE(Viewer()->CursorLine(), 2);  // MarkLine (0) changes nothing else
  }

  void BreakpointCommandFromThePopupAndF3() {
    QVERIFY(f_->Assemble("FIVE.CAS", kFiveLines));
    TForm_CodeView* viewer = Viewer();
    QVERIFY(viewer->PopupMenu());
    // The empty texts are entries too and count in PopupAction's index: 2 is trace, 6 is stop and
    // 8 is the breakpoint command. Inserting an item in the middle would shift the indexes used in
    // these tests.
    const QStringList items = {"高速実行\tF9",
                               "実行\tF8",
                               "トレース実行\tF7",
                               "カーソル位置まで実行\tF6",
                               "",
                               "プログラムの一時停止\tF5",
                               "プログラムの終了\tF4",
                               "",
                               "ブレークポイントの設定\tF3",
                               // Added after the design's items.
                               "条件付きブレークポイント...\tShift+F3"};
    // A failed QCOMPARE leaves the test function, so the loop below asks only for entries that
    // exist.
    QCOMPARE(viewer->PopupMenu()->actions().size(), items.size());
    for (int i = 0; i < items.size(); ++i) QCOMPARE(viewer->PopupAction(i)->text(), items[i]);

    QVERIFY(Activate(viewer));
    QTableView* grid = viewer->Grid();
    // The breakpoint command works on the cursor line, so the click has to come before it.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, Cell(3, 4).center());
    QCOMPARE(viewer->CursorLine(), 3);
    viewer->PopupAction(8)->trigger();
    QVERIFY(viewer->BreakpointFlag(3));
    // The same command takes an existing breakpoint away, so the menu item and the key act as one
    // switch.
    QTest::keyClick(grid, Qt::Key_F3);
    QVERIFY(!viewer->BreakpointFlag(3));
    // Shift+F3 asks for a condition and sets the breakpoint with it.
    f_->prompts.textAnswers = {std::string("GR1 = 1")};
    QTest::keyClick(grid, Qt::Key_F3, Qt::ShiftModifier);
    QVERIFY(viewer->BreakpointFlag(3));
    // The viewer's flag tells only that a breakpoint is there; the text of the condition is asked
    // of the manager.
    QCOMPARE(f_->manager->BreakpointConditionText(3), "GR1 = 1");
    QTest::keyClick(grid, Qt::Key_F3);
    // A DC line takes no flag, and no beep either.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, Cell(4, 4).center());
    // Drops what earlier steps recorded, so the empty list below speaks for this key press alone.
    f_->prompts.asked.clear();
    QTest::keyClick(grid, Qt::Key_F3);
    QVERIFY(!viewer->BreakpointFlag(4));
    QVERIFY(f_->prompts.asked.empty());
    // A new listing drops every flag.
    viewer->SetBreakpointFlag(2, true);
    // Going to the ready state is what brings the new listing here.
    f_->manager->RunCommand(TRunState::rsReady);
    QVERIFY(!viewer->BreakpointFlag(2));
  }

  // A breakpoint with a condition has a mark of its own, and the mark's tooltip is the condition.
  void AConditionalBreakpointHasItsOwnMarkAndTooltip() {
    QVERIFY(f_->Assemble("FIVE.CAS", kFiveLines));
    TForm_CodeView* viewer = Viewer();
    QVERIFY(Activate(viewer));
    QTableView* grid = viewer->Grid();
    // Paints the viewport afresh and takes one pixel from the middle of the mark cell, a fifth of
    // the way down: 4 pixels below the top in a row 20 high. Cell coordinates are used as image
    // pixels, which fits a device pixel ratio of 1.
    const auto markPixel = [&](int row) {
      const QRect cell = Cell(row, 0);
      // Inside the picture's disc, above its white bars.
      return grid->viewport()->grab().toImage().pixelColor(cell.center().x(),
                                                          cell.top() + cell.height() / 5);
    };
    // Gives the tip's text, or an empty string when none appears. "?" means that an earlier tip
    // did not go away; it equals none of the expected texts, so the comparison fails instead of
    // reading the old tip.
    const auto tooltip = [&](int row) {
      QToolTip::hideText();  // hides after a moment
      if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); })) return QStringLiteral("?");
      QHelpEvent help(QEvent::ToolTip, Cell(row, 0).center(),
                      grid->viewport()->mapToGlobal(Cell(row, 0).center()));
      // sendEvent returns only after the event is handled, so the tip can be read right away.
      QCoreApplication::sendEvent(grid->viewport(), &help);
      return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    const QColor none = markPixel(3);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, Cell(3, 4).center());
    QTest::keyClick(grid, Qt::Key_F3);
    const QColor plain = markPixel(3);
    QVERIFY(plain != none);
    QCOMPARE(tooltip(3), QString());
    f_->prompts.textAnswers = {std::string("GR1 = 1")};
    QTest::keyClick(grid, Qt::Key_F3, Qt::ShiftModifier);
    const QColor conditional = markPixel(3);
    QVERIFY(conditional != plain);
    QVERIFY(conditional != none);
    QCOMPARE(tooltip(3), "GR1 = 1");
    // The empty condition makes it a plain breakpoint again.
    f_->prompts.textAnswers = {std::string()};
    QTest::keyClick(grid, Qt::Key_F3, Qt::ShiftModifier);
    QVERIFY(viewer->BreakpointFlag(3));
    QCOMPARE(markPixel(3), plain);
    QCOMPARE(tooltip(3), QString());
    QToolTip::hideText();
  }

  void BreakpointWithoutACursorLineBeeps() {
    auto* viewer = f_->NewCodeViewer();
    viewer->ShowListing("x");  // no row selected
    QCOMPARE(viewer->CursorLine(), 0);
    // A viewer from NewCodeViewer has no pop-up menu until this call.
    viewer->AttachPopupMenu();
    QVERIFY(Activate(viewer));
    QTest::keyClick(viewer->Grid(), Qt::Key_F3);
    // The whole list is compared, so the key must cause exactly one beep and no other prompt.
    QCOMPARE(f_->prompts.asked, std::vector<std::string>{"beep"});
    // Clicking the header selects nothing.
    QTest::mouseClick(viewer->Grid()->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(40, 5));
    QCOMPARE(viewer->CursorLine(), 0);
  }

  void PopupRunsTheCommands() {
    QVERIFY(f_->Assemble("FIVE.CAS", kFiveLines));
    Viewer()->PopupAction(2)->trigger();  // trace
    QCOMPARE(f_->manager->GetRunState(), TRunState::rsPaused);
    // The trace ran LD alone. Its two words take the PC from 0 to 2, the address of RET, and so
    // the cursor line goes from 2 to 3.
    QCOMPARE(f_->manager->Machine().GetPC(), 2);
    QCOMPARE(Viewer()->RunModeText(), "一時停止");
    QCOMPARE(Viewer()->CursorLine(), 3);
    Viewer()->PopupAction(6)->trigger();  // stop: back to the entry
    QCOMPARE(f_->manager->GetRunState(), TRunState::rsReady);
    QCOMPARE(f_->manager->Machine().GetPC(), 0);
  }

  void ActivationTakesTheStatusText() {
    auto* viewer = f_->NewCodeViewer();
    QVERIFY(Activate(viewer));
    QCOMPARE(f_->manager->Links().ActiveWindow(), viewer);
    // The text is sent to the links, not to the viewer. It arrives because activation made this
    // viewer the active window.
    f_->manager->Links().SetStatusText("abc");
    QCOMPARE(viewer->StatusText(), "abc");
    delete viewer;  // leaves no active window behind
    // Both links must be emptied when the viewer is destroyed, or they would point to a deleted
    // window.
    QCOMPARE(f_->manager->Links().ActiveWindow(), nullptr);
    QCOMPARE(f_->manager->Links().CodeViewer(), nullptr);
  }

  // The run-mode panel shows every state's text whole, at the designed width where that
  // suffices.
  void RunModePanelShowsEveryStateWhole_data() {
    QTest::addColumn<int>("spacing");
    QTest::newRow("the usual font") << 0;
    QTest::newRow("a font with wide texts") << 8;
  }
  void RunModePanelShowsEveryStateWhole() {
    QFETCH(int, spacing);
    // Stands before the viewer is made, so that the viewer is built with this font.
    const TSpacedApplicationFont font(spacing);
    auto* viewer = f_->NewCodeViewer();
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    auto* panel = viewer->findChild<QLabel*>("Panel_RunMode");
    for (const TRunState state : kRunStates) {
      f_->manager->SetRunState(state);
      QCOMPARE(viewer->RunModeText(), QString::fromUtf8(RunStateText(state)));
      CheckShownWhole(panel);
    }
    // The designed width is five font heights and 4 pixels: 84 for a height of 16. It is checked
    // only in the usual font, since wide texts may need a wider panel.
    if (spacing == 0) QCOMPARE(panel->width(), 5 * QFontMetrics(viewer->font()).height() + 4);
  }

  void ClosingMinimizes() {
    auto* viewer = f_->NewCodeViewer();
    // A QPointer turns null when its object is destroyed, so survival can be tested without
    // touching a deleted viewer.
    QPointer<TForm_CodeView> watch(viewer);
    viewer->close();
    // Carries out any deletion that close() may have put off; otherwise the viewer could look
    // alive just because its deletion was still waiting.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(watch);
    QVERIFY(viewer->isMinimized());
    QCOMPARE(f_->manager->Links().CodeViewer(), viewer);
  }

  void ResizingWidensOnlyTheCommentColumn() {
    auto* viewer = f_->NewCodeViewer();
    QTableView* grid = viewer->Grid();
    QList<int> before;
    for (int c = 0; c < 7; ++c) before << grid->columnWidth(c);
    const int comment = grid->columnWidth(7);
    viewer->resize(viewer->width() - 100, viewer->height());
    // Delivers waiting events, so that the columns are measured after the resize has been worked
    // through.
    QCoreApplication::sendPostedEvents();
    for (int c = 0; c < 7; ++c) QCOMPARE(grid->columnWidth(c), before[c]);
    // The fixed columns keep their widths, so the comment column alone gives up the 100 pixels.
    QCOMPARE(grid->columnWidth(7), comment - 100);
  }

  void QuarterRule_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("visible");
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<int>("newTop");
    // A quarter of 12 visible rows is 3. From top 5 the line may lie from 5 + 3 = 8 to 5 + 12 - 3
    // = 14 without scrolling, and 10 does.
    QTest::newRow("inside stays") << 10 << 5 << 12 << 100 << 5;
    QTest::newRow("near the top scrolls up") << 6 << 5 << 12 << 100 << 3;
    QTest::newRow("near the bottom scrolls down") << 16 << 5 << 12 << 100 << 7;
    // The quarter alone would give 99 - 9 = 90, but the top is held at 100 - 12 = 88.
    QTest::newRow("bottom of the listing") << 99 << 5 << 12 << 100 << 88;
    // Here 1 - 3 would be -2, and the top is held at 1.
    QTest::newRow("top of the listing") << 1 << 5 << 12 << 100 << 1;
    QTest::newRow("row 0 goes to the top") << 0 << 40 << 12 << 100 << 1;
    // All 6 rows fit into 12, so the top stays at 1.
    QTest::newRow("short listing") << 3 << 1 << 12 << 6 << 1;
  }
  void QuarterRule() {
    QFETCH(int, row);
    QFETCH(int, top);
    QFETCH(int, visible);
    QFETCH(int, rowCount);
    QFETCH(int, newTop);
    QCOMPARE(TopRowForLine(row, top, visible, rowCount), newTop);
  }

  void BringLineIntoViewScrollsALongListing() {
    QByteArray source = "LONG     START\r\n";
    for (int i = 0; i < 200; ++i) source += "         NOP\r\n";
    source += "         RET\r\n         END\r\n";
    f_->manager->SetExtendedMode(true);
    QVERIFY(f_->Assemble("LONG.CAS", source));
    TForm_CodeView* viewer = Viewer();
    viewer->BringLineIntoView(150);
    // Asked of the viewer because the number depends on the font and the window's height.
    const int visible = viewer->VisibleRows();
    // With fewer than 4 rows the quarter would round down to 0 and the two bounds below would
    // demand no margin.
    QVERIFY(visible >= 4);
    QVERIFY(150 >= viewer->TopRow() + visible / 4);
    QVERIFY(150 <= viewer->TopRow() + visible - visible / 4);
    QCOMPARE(viewer->CursorLine(), 150);
    viewer->BringLineIntoView(0);
    QCOMPARE(viewer->TopRow(), 1);
    QCOMPARE(viewer->CursorLine(), 150);
  }
};

// Supplies main with an application object and runs the class. The class is defined in this source
// file, so the moc file has to be included after it for the meta-object to exist.
QTEST_MAIN(TFormViewTest)
#include "formview_test.moc"

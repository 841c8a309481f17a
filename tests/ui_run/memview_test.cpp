// The memory viewer through its window: the grid and its texts, the colour pairs, the cells a
// store or a register write redraws, traces, its settings and its place among other viewers.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include "memview_fixture.h"
#include "ui/memwrite.h"
#include "ui/placement.h"

namespace {

// Distinct colour pairs, so that a cell's colour tells its pair.
const TColor kBacks[kColorPairCount] = {0x000080, 0x008000, 0x800000, 0x008080,
                                        0x800080, 0x808000, 0x404040};

QColor BackOf(int pair) {
  const TColor c = kBacks[pair];
  return QColor(c & 0xFF, c >> 8 & 0xFF, c >> 16 & 0xFF);
}

// Labels at known places: EXIT takes two words and PAD the rest up to 10FF, so BIG (DS 100)
// starts at 1100.
const QByteArray kLabels =
    "LABELS START\r\n"
    "       EXIT\r\n"
    "PAD    DS    4350\r\n"
    "BIG    DS    100\r\n"
    "ONE    DC    5\r\n"
    "NONE   DS    0\r\n"
    "AFTER  DC    7\r\n"
    "       END\r\n";

// Picks a trace box item as the user does, with the keyboard.
void ChooseTraceItem(TForm_MemView& viewer, int item) {
  QComboBox* box = viewer.TraceBox();
  box->setFocus();
  box->setCurrentIndex(item - 1);
  QTest::keyClick(box, Qt::Key_Down);
  QCOMPARE(box->currentIndex(), item);
}

// The event passes a change takes to be shown and painted, and a first showing of cells to
// scroll the grid back.
void Settle() {
  for (int pass = 0; pass < 6; ++pass) QCoreApplication::processEvents();
}

int ItemOf(const TForm_MemView& viewer, const QString& text) {
  return viewer.TraceBox()->findText(text);
}

}  // namespace

class TMemViewTest : public QObject {
  Q_OBJECT

 private slots:
  void ANewViewerWithoutSettings() {
    TMemViewFixture f;
    TForm_MemView* viewer = f.NewViewer();
    QVERIFY(viewer);
    QCOMPARE(viewer->Index(), 0);
    QCOMPARE(viewer->TopRow(), 1);
    QCOMPARE(viewer->LeftCol(), 1);
    QCOMPARE(viewer->Trace(), -1);
    QCOMPARE(viewer->TraceBox()->currentText(), "(なし)");
    QCOMPARE(viewer->windowTitle(), "メモリビュア");
    const QAbstractItemModel* model = viewer->Grid()->model();
    QCOMPARE(model->rowCount(), 4096);
    QCOMPARE(model->columnCount(), 17);
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), " +0");
    QCOMPARE(model->headerData(15, Qt::Horizontal).toString(), " +F");
    QCOMPARE(model->headerData(16, Qt::Horizontal).toString(), "   ASCII CODE");
    QCOMPARE(model->headerData(0, Qt::Vertical).toString(), "0000");
    QCOMPARE(model->headerData(4095, Qt::Vertical).toString(), "FFF0");
    // Only the cells on screen have been asked for their texts.
    QVERIFY(viewer->Model().Shown(0, 0));
    QVERIFY(!viewer->Model().Shown(4000, 0));
    // Every data column fits; the characters fit their column.
    QHeaderView* header = viewer->Grid()->horizontalHeader();
    const QFontMetrics metrics(viewer->Grid()->font());
    QVERIFY(header->sectionSize(0) > metrics.horizontalAdvance("ABCD"));
    QVERIFY(header->sectionSize(16) > metrics.horizontalAdvance("_0123456789ABCDE"));
    QCOMPARE(viewer->Grid()->verticalHeader()->defaultSectionSize(), metrics.height() + 2);
  }

  void CharactersAreTheRowsLowBytesAsCp932() {
    TMemViewFixture f;
    TForm_MemView* viewer = f.NewViewer();
    TCometMachine& machine = f.manager->Machine();
    // "A", the two bytes of "か" (82 A9) in two words, a lead byte (81) before "1", which
    // cannot follow it, and the high bytes, which never count.
    const TWord words[] = {0xFF41, 0x0082, 0x00A9, 0x0081, 0x0031};
    for (int k = 0; k < 5; ++k) machine.WriteWord(static_cast<TWord>(0x20 + k), words[k]);
    const QString text = viewer->Model().RowCharacters(2);
    QCOMPARE(text.left(4), QString::fromUtf8("Aか\uFFFD1"));
    QCOMPARE(text.mid(4), QString(11, u' '));  // the zeros (control codes) show blank
  }

  void ColourPairs_data() {
    QTest::addColumn<QList<int>>("registers");  // GR0 to GR4, PC
    QTest::addColumn<int>("trace");
    QTest::addColumn<int>("pair");  // of the word at 0x0010; -1 none
    const int x = 0x0010;
    const int o = 0x0012;  // elsewhere, in view
    QTest::newRow("GR1 = GR2: the later register") << QList{o, x, x, o, o, o} << -1 << 2;
    QTest::newRow("GR1 = GR2, GR1 traced") << QList{o, x, x, o, o, o} << 1 << 1;
    QTest::newRow("PC = GR4: PC") << QList{o, o, o, o, x, x} << -1 << 5;
    QTest::newRow("PC = GR4, GR4 traced") << QList{o, o, o, o, x, x} << 4 << 4;
    QTest::newRow("GR0 alone") << QList{x, o, o, o, o, o} << -1 << 0;
    QTest::newRow("another register traced") << QList{x, o, o, o, o, o} << 3 << 0;
    QTest::newRow("nobody") << QList{o, o, o, o, o, o} << 5 << -1;
  }
  void ColourPairs() {
    QFETCH(QList<int>, registers);
    QFETCH(int, trace);
    QFETCH(int, pair);
    TMemViewFixture f;
    for (int k = 0; k < kColorPairCount; ++k) f.manager->SetBackColor(k, kBacks[k]);
    TForm_MemView* viewer = f.NewViewer();
    TCometMachine& machine = f.manager->Machine();
    for (int k = 0; k <= kRegPC; ++k) machine.SetRegister(k, static_cast<TWord>(registers[k]));
    machine.SetFR(0x0010);  // FR points at nothing
    if (trace >= 0) ChooseTraceItem(*viewer, trace + 1);
    QCoreApplication::processEvents();
    viewer->Grid()->clearFocus();
    viewer->Grid()->setCurrentIndex({});
    const QColor expected =
        pair >= 0 ? BackOf(pair) : viewer->Grid()->palette().color(QPalette::Base);
    QCOMPARE(CellBackground(*viewer, 0x0010), expected);
    // Never in the character column or the address column.
    const QModelIndex characters = viewer->Model().index(1, TMemViewModel::kCharacterColumn);
    QVERIFY(!viewer->Model().data(characters, Qt::BackgroundRole).isValid());
  }

  void ALabelTakesPairSixOverEveryRegister() {
    TMemViewFixture f;
    for (int k = 0; k < kColorPairCount; ++k) f.manager->SetBackColor(k, kBacks[k]);
    QVERIFY(f.Assemble("LABELS.CAS", kLabels));
    TForm_MemView* viewer = f.NewViewer();
    viewer->FillTraceItems();
    f.manager->Machine().SetRegister(2, 0x1101);
    ChooseTraceItem(*viewer, ItemOf(*viewer, "BIG"));
    QCoreApplication::processEvents();
    viewer->Grid()->clearFocus();
    QCOMPARE(CellBackground(*viewer, 0x1101), BackOf(6));
    QCOMPARE(CellBackground(*viewer, 0x1132), BackOf(6));
    QCOMPARE(CellBackground(*viewer, 0x1133), viewer->Grid()->palette().color(QPalette::Base));
  }

  // A write redraws its cell and its row's characters, a register write the cells the register
  // left and reached, and nothing else.
  void AChangeRedrawsOnlyItsCells() {
    TMemViewFixture f;
    TForm_MemView* viewer = f.NewViewer();
    TCometMachine& machine = f.manager->Machine();
    machine.SetRegister(1, 0x0010);
    Settle();
    TPaintRecorder paints(viewer->Grid()->viewport());

    machine.WriteWord(0x0015, 0x0041);
    QCOMPARE(paints.painted, QRegion());  // shown together, at the next event pass
    Settle();
    QCOMPARE(viewer->Grid()->model()->index(1, 5).data().toString(), "0041");
    QCOMPARE(viewer->Model().RowCharacters(1).at(5), u'A');
    QVERIFY(paints.painted.contains(CellRect(*viewer, 0x0015)));
    QVERIFY(paints.painted.contains(CharacterRect(*viewer, 0x0015)));
    QVERIFY(!paints.painted.intersects(CellRect(*viewer, 0x0014)));
    QVERIFY(!paints.painted.intersects(CellRect(*viewer, 0x0025)));

    paints.painted = QRegion();
    machine.SetRegister(1, 0x0020);
    Settle();
    QVERIFY(paints.painted.contains(CellRect(*viewer, 0x0010)));
    QVERIFY(paints.painted.contains(CellRect(*viewer, 0x0020)));
    QVERIFY(!paints.painted.intersects(CellRect(*viewer, 0x0030)));
    QVERIFY(viewer->Model().ColorPair(0x0010) != 1);
    QCOMPARE(viewer->Model().ColorPair(0x0020), 1);
  }

  // A run marks what it writes for the viewers; when it stops they redraw those cells.
  // After a Trace step the words it changed stand on the changed-value colour, until the next
  // command that runs or undoes instructions begins; a word written with its old value is not
  // changed.
  void TheWordsTheLastStepChangedAreMarked() {
    TMemViewFixture f;
    QVERIFY(f.Assemble("MARK.CAS",
                       "MARK   START\r\n"
                       "       LEA   GR1,5\r\n"
                       "       ST    GR1,64\r\n"
                       "       ST    GR1,64\r\n"  // 5 over 5
                       "       LEA   GR1,6\r\n"
                       "       EXIT\r\n"
                       "       END\r\n"));
    TForm_MemView* viewer = f.NewViewer();
    const auto marked = [viewer](TWord address) {
      const QVariant back =
          viewer->Grid()->model()->index(address / 16, address % 16).data(Qt::BackgroundRole);
      return back.isValid() &&
             back.value<QBrush>().color() == QColor::fromRgba(TMemViewModel::kChangedColor);
    };
    const QVariant before = viewer->Grid()->model()->index(4, 0).data();
    f.manager->RunCommand(TRunState::rsTrace);  // LEA
    Settle();
    QVERIFY(!marked(0x40));
    f.manager->RunCommand(TRunState::rsTrace);  // ST GR1
    Settle();
    QVERIFY(marked(0x40));
    f.manager->RunCommand(TRunState::rsTrace);  // ST GR1 again: the same value
    Settle();
    QVERIFY(!marked(0x40));
    // Back over the second store (the same value: not marked), then the first: the word gets
    // its old value back, and that step back changed it.
    f.manager->RunCommand(TRunState::rsTrace);  // LEA
    QVERIFY(f.manager->StepBackCommand());
    QVERIFY(f.manager->StepBackCommand());
    Settle();
    QVERIFY(!marked(0x40));
    QVERIFY(f.manager->StepBackCommand());
    Settle();
    QCOMPARE(viewer->Grid()->model()->index(4, 0).data(), before);
    QVERIFY(marked(0x40));
  }

  void ARunRedrawsTheWordsItWrote_data() {
    QTest::addColumn<int>("trace");  // a traced register makes the run follow every write
    QTest::newRow("no trace") << -1;
    QTest::newRow("GR2 traced") << 2;
  }
  void ARunRedrawsTheWordsItWrote() {
    QFETCH(int, trace);
    TMemViewFixture f;
    QVERIFY(f.Assemble("FILL.CAS",
                       "FILL   START\r\n"
                       "       LEA   GR1,0\r\n"
                       "LOOP   ST    GR1,64,GR1\r\n"  // words 0040 to 0043
                       "       LEA   GR1,1,GR1\r\n"
                       "       CPA   GR1,FOUR\r\n"
                       "       JMI   LOOP\r\n"
                       "       EXIT\r\n"
                       "FOUR   DC    4\r\n"
                       "       END\r\n"));
    TForm_MemView* viewer = f.NewViewer();
    if (trace >= 0) ChooseTraceItem(*viewer, trace + 1);
    Settle();
    TPaintRecorder paints(viewer->Grid()->viewport());
    f.manager->RunCommand(TRunState::rsRun);
    QCOMPARE(f.manager->LastRunResult().Reason, TStopReason::Exit);
    Settle();
    for (TWord k = 0; k < 4; ++k) {
      QCOMPARE(viewer->Grid()->model()->index(4, k).data().toString(), TMemViewModel::WordText(k));
      QVERIFY(paints.painted.contains(CellRect(*viewer, static_cast<TWord>(0x40 + k))));
    }
    QVERIFY(paints.painted.contains(CharacterRect(*viewer, 0x0040)));
    QVERIFY(!paints.painted.intersects(CellRect(*viewer, 0x0044)));
  }

  void ATracedRegisterScrollsAsEachWriteWould() {
    TMemViewFixture f;
    TForm_MemView* viewer = f.NewViewer();
    ChooseTraceItem(*viewer, 2);  // GR1
    // Choosing took the focus to the box, which refilled it with the full-width names.
    QCOMPARE(viewer->windowTitle(), "メモリビュア - ＧＲ１");
    const int visible = viewer->VisibleRows();
    QVERIFY(visible < 0x50);
    TCometMachine& machine = f.manager->Machine();
    // Down to row 0x51 and back up to row 2 before the viewer shows anything: the way there
    // leaves row 2 at the top, where a jump to the last value alone would not have moved.
    machine.SetRegister(1, 0x0500);
    machine.SetRegister(1, 0x0010);
    Settle();
    QCOMPARE(viewer->TopRow(), 2);
    // A register write of the traced value brings it back into view.
    viewer->Grid()->verticalScrollBar()->setValue(1000);
    machine.SetRegister(3, 0x0010);
    Settle();
    QCOMPARE(viewer->TopRow(), 2);
    machine.SetRegister(1, 0x2000);
    Settle();
    QCOMPARE(viewer->TopRow(), 0x201 - visible + 1);
  }

  void LabelTraces_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");
    QTest::addRow("DS 100: 51 words") << "BIG" << "メモリビュア - BIG: (1100-1132)";
    QTest::addRow("DC: one word") << "ONE" << "メモリビュア - ONE: (1164-1164)";
    QTest::addRow("DS 0: one word") << "NONE" << "メモリビュア - NONE: (1165-1165)";
  }
  void LabelTraces() {
    QFETCH(QString, label);
    QFETCH(QString, caption);
    TMemViewFixture f;
    QVERIFY(f.Assemble("LABELS.CAS", kLabels));
    TForm_MemView* viewer = f.NewViewer();
    viewer->FillTraceItems();
    // The registers, then one item per DC and DS line with its label.
    QCOMPARE(viewer->TraceBox()->itemText(1), "ＧＲ０");
    QCOMPARE(viewer->TraceBox()->itemText(6), " ＰＣ ");
    QCOMPARE(viewer->TraceBox()->count(), 7 + 5);
    ChooseTraceItem(*viewer, ItemOf(*viewer, label));
    QCOMPARE(viewer->windowTitle(), caption);
    QCOMPARE(viewer->Trace(), ItemOf(*viewer, label) - 1);
    // The range's end came into view first, then its start, which was in view already.
    const int endRow = caption.right(5).left(4).toInt(nullptr, 16) / 16 + 1;
    QCOMPARE(viewer->TopRow(), endRow - viewer->VisibleRows() + 1);
  }

  void AStoreReturnsTheGridToTheTracedLabel() {
    TMemViewFixture f;
    QVERIFY(f.Assemble("LABELS.CAS", kLabels));
    TForm_MemView* viewer = f.NewViewer();
    viewer->FillTraceItems();
    ChooseTraceItem(*viewer, ItemOf(*viewer, "ONE"));
    const int top = viewer->TopRow();
    viewer->Grid()->verticalScrollBar()->setValue(5);
    Settle();  // new cells came into view: back to the label
    QCOMPARE(viewer->TopRow(), top);
    // The cells shown when the viewer opened do not call it: the user may look there.
    viewer->Grid()->verticalScrollBar()->setValue(0);
    Settle();
    QCOMPARE(viewer->TopRow(), 1);
    f.manager->Machine().WriteWord(0x0000, 1);  // any store returns it
    Settle();
    QCOMPARE(viewer->TopRow(), top);
  }

  void SettingsAreReadWithTheirRanges_data() {
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<int>("leftCol");
    QTest::addColumn<int>("topRow");
    QTest::addColumn<int>("trace");
    QTest::addRow("in range") << QByteArray("LeftCol=5\nTopRow=300\nTraceRegister=3\n") << 5
                              << 300 << 3;
    QTest::addRow("row 0") << QByteArray("TopRow=0\n") << 1 << 1 << -1;
    QTest::addRow("row 5000") << QByteArray("TopRow=5000\n") << 1 << 1 << -1;
    QTest::addRow("column 0") << QByteArray("LeftCol=0\nTopRow=2\n") << 1 << 2 << -1;
    QTest::addRow("column 17") << QByteArray("LeftCol=17\n") << 1 << 1 << -1;
    QTest::addRow("PC") << QByteArray("TraceRegister=5\n") << 1 << 1 << 5;
    QTest::addRow("a label is not restored") << QByteArray("TraceRegister=8\n") << 1 << 1 << -1;
    QTest::addRow("below -1") << QByteArray("TraceRegister=-2\n") << 1 << 1 << -1;
  }
  void SettingsAreReadWithTheirRanges() {
    QFETCH(QByteArray, keys);
    QFETCH(int, leftCol);
    QFETCH(int, topRow);
    QFETCH(int, trace);
    TMemViewFixture f;
    // A narrow viewer, so that the columns scroll.
    f.WriteIni("[TForm_MemView]\nPlaceNormalPos.Left=10\nPlaceNormalPos.Top=10\n"
               "PlaceNormalPos.Right=300\nPlaceNormalPos.Bottom=400\n" + keys);
    TForm_MemView* viewer = f.NewViewer();
    if (trace < 0) {
      QCOMPARE(viewer->LeftCol(), leftCol);
      QCOMPARE(viewer->TopRow(), topRow);
    }
    QCOMPARE(viewer->Trace(), trace);
    QCOMPARE(viewer->TraceBox()->currentIndex(), trace + 1);
    if (trace == 5) QCOMPARE(viewer->windowTitle(), "メモリビュア - PC");
  }

  void ClosingWritesTheKeysAndEmptiesTheListEntry() {
    TMemViewFixture f;
    TForm_MemView* first = f.NewViewer();
    TForm_MemView* second = f.NewViewer();
    QCOMPARE(second->Index(), 1);
    f.manager->Links().SetActiveWindow(first);
    f.manager->Links().SetStatusText("x");
    ChooseTraceItem(*first, 5);  // GR4
    first->Grid()->verticalScrollBar()->setValue(99);
    first->close();
    QCoreApplication::processEvents();
    const TIniFile saved = f.manager->Settings()->Load();
    QCOMPARE(saved.ReadInteger("TForm_MemView", "TraceRegister", 0), 4);
    QCOMPARE(saved.ReadInteger("TForm_MemView", "TopRow", 0), 100);
    QCOMPARE(saved.ReadInteger("TForm_MemView", "LeftCol", 0), 1);
    QVERIFY(saved.Value("TForm_MemView", "PlaceNormalPos.Left").has_value());
    QCOMPARE(f.manager->Links().MemoryViewers()[0], nullptr);
    QCOMPARE(f.manager->Links().ActiveWindow(), nullptr);
    TForm_MemView* third = f.NewViewer();
    QCOMPARE(third->Index(), 2);  // indexes are never reused
    QCOMPARE(third->Trace(), 4);  // the last viewer closed decides
  }

  void ASecondViewerAtTheSamePlaceIsCascaded() {
    TMemViewFixture f;
    f.WriteIni("[TForm_MemView]\nPlaceNormalPos.Left=100\nPlaceNormalPos.Top=200\n"
               "PlaceNormalPos.Right=600\nPlaceNormalPos.Bottom=500\n");
    TForm_MemView* first = f.NewViewer();
    TForm_MemView* second = f.NewViewer();
    const TWindowMetrics m = SystemWindowMetrics(second);
    const int step = m.frameHeight + m.captionHeight;
    QCOMPARE(second->geometry().topLeft(), first->geometry().topLeft() + QPoint(step, step));
  }

  void ActivationTakesTheStatusTextAndRefillsTheTraceBox() {
    TMemViewFixture f;
    QVERIFY(f.Assemble("LABELS.CAS", kLabels));
    TForm_MemView* viewer = f.NewViewer();
    ChooseTraceItem(*viewer, 3);
    viewer->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(viewer));
    QCOMPARE(f.manager->Links().ActiveWindow(), viewer);
    f.manager->Links().SetStatusText("abc");
    QCOMPARE(viewer->StatusText(), "abc");
    QCOMPARE(viewer->TraceBox()->count(), 12);
    QCOMPARE(viewer->TraceBox()->currentIndex(), 3);
    QCOMPARE(viewer->TraceBox()->currentText(), "ＧＲ２");
  }

  // The list closing gives the box the focus again: the item clicked in the open list (or
  // chosen there with the arrows and Return) is the one traced.
  void AnItemChosenInTheOpenListIsTraced_data() {
    QTest::addColumn<bool>("byMouse");
    QTest::addRow("a click") << true;
    QTest::addRow("arrows and Return") << false;
  }
  void AnItemChosenInTheOpenListIsTraced() {
    QFETCH(bool, byMouse);
    TMemViewFixture f;
    QVERIFY(f.Assemble("LABELS.CAS", kLabels));
    TForm_MemView* viewer = f.NewViewer();
    viewer->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(viewer));
    QComboBox* box = viewer->TraceBox();
    box->setFocus();
    box->showPopup();
    QAbstractItemView* list = box->view();
    QTRY_VERIFY(list->isVisible());
    const int item = ItemOf(*viewer, "ONE");
    QVERIFY(item > 0);
    if (byMouse) {
      const QModelIndex index = list->model()->index(item, 0);
      list->scrollTo(index);
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    } else {
      for (int i = box->currentIndex(); i < item; ++i) QTest::keyClick(list, Qt::Key_Down);
      QTest::keyClick(list, Qt::Key_Return);
    }
    QTRY_VERIFY(!list->isVisible());
    Settle();
    QCOMPARE(box->currentText(), "ONE");
    QCOMPARE(viewer->Trace(), item - 1);
    QCOMPARE(viewer->windowTitle(), "メモリビュア - ONE: (1164-1164)");
  }

  void ADoubleClickOpensTheRewriteDialogOnTheWord() {
    TMemViewFixture f;
    f.manager->Machine().WriteWord(0x0023, 0xBEEF);
    TForm_MemView* viewer = f.NewViewer();
    QTableView* grid = viewer->Grid();
    QStringList seen;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<TForm_MemReWrite*>(QApplication::activeModalWidget());
      if (!dialog) return;
      seen << (dialog->MemoryMode() ? "memory" : "register") << dialog->AddressEdit()->text()
           << dialog->OldValueEdit()->text();
      dialog->reject();
    });
    const QPoint at = CellRect(*viewer, 0x0023).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(seen, (QStringList{"memory", "0023", "BEEF"}));
  }

  void ADoubleClickOnTheCharactersDoesNothing() {
    TMemViewFixture f;
    TForm_MemView* viewer = f.NewViewer();
    QTableView* grid = viewer->Grid();
    bool opened = false;
    QTimer::singleShot(0, [&] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        opened = true;
        modal->close();
      }
    });
    const QModelIndex characters = viewer->Model().index(2, TMemViewModel::kCharacterColumn);
    const QPoint at = grid->visualRect(characters).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
    QVERIFY(!opened);
  }

  void AFastRunHidesTheViewerAndRebuildsIt() {
    TMemViewFixture f;
    QVERIFY(f.Assemble("LABELS.CAS", kLabels));
    TForm_MemView* viewer = f.NewViewer();
    viewer->Grid()->verticalScrollBar()->setValue(40);
    QCoreApplication::processEvents();
    QVERIFY(viewer->Model().Shown(40, 0));
    f.manager->RunCommand(TRunState::rsFastRun);
    QVERIFY(viewer->isVisible());
    QCOMPARE(viewer->TopRow(), 41);
    QCOMPARE(f.manager->Links().MemoryViewers()[0], viewer);
    QVERIFY(!viewer->Model().Shown(40, 0));  // rebuilt: every text again from memory
  }
};

QTEST_MAIN(TMemViewTest)
#include "memview_test.moc"

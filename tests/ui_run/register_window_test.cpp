// The register window during a run: every register write reaches it, the grid takes the
// latest values when the event loop runs, and what it reports is always the latest value.

#include <QTableWidget>
#include <QTest>

#include "app/app_manager.h"
#include "run_fixture.h"
#include "ui/register.h"

class TRegisterWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void TheGridShowsTheLatestValuesAfterAnEventPass() {
    TRunFixture f;
    TForm_VMRegister* window = f.NewRegisterWindow();
    QVERIFY(window);
    QTableWidget* grid = window->Grid();
    QCoreApplication::processEvents();
    QCOMPARE(grid->item(1, 1)->text(), "0000");
    TCometMachine& machine = f.manager->Machine();
    machine.SetRegister(1, 0x1234);
    machine.SetRegister(1, 0xBEEF);
    machine.SetFR(kFlagSign | kFlagZero);
    // Reported at once; shown once the event loop runs, before it paints.
    QCOMPARE(window->ValueText(1), "BEEF");
    QCOMPARE(window->ValueText(6), "011");
    QCoreApplication::processEvents();
    QCOMPARE(grid->item(1, 1)->text(), "BEEF");
    QCOMPARE(grid->item(6, 1)->text(), "011");
    QCOMPARE(grid->item(2, 1)->text(), "0000");
    // A text set directly replaces a value not yet shown.
    machine.SetRegister(3, 0x0003);
    window->SetRegisterText(3, "7777");
    QCoreApplication::processEvents();
    QCOMPARE(window->ValueText(3), "7777");
    QCOMPARE(grid->item(3, 1)->text(), "7777");
  }

  // After a trace step (and after a step back) the rows the step changed have their own colour;
  // the next step marks only what it changed.
  void TheRowsTheLastStepChangedAreMarked() {
    TRunFixture f;
    QVERIFY(f.Assemble("mark.cas", "P START\n LD GR1,ONE\n ADD GR1,ONE\n EXIT\nONE DC 1\n END\n"));
    TForm_VMRegister* window = f.NewRegisterWindow();
    QVERIFY(window);
    QCoreApplication::processEvents();
    for (int row = 0; row < kRegisterCount; ++row) QVERIFY(!window->RowMarkedChanged(row));
    f.manager->RunCommand(TRunState::rsTrace);  // LD GR1,ONE: GR1 and PC
    QCoreApplication::processEvents();
    QVERIFY(window->RowMarkedChanged(1));
    QVERIFY(window->RowMarkedChanged(5));
    QVERIFY(!window->RowMarkedChanged(2));
    QVERIFY(!window->RowMarkedChanged(6));  // FR stays 0 after LD of 1
    f.manager->StepBackCommand();
    QCoreApplication::processEvents();
    QVERIFY(window->RowMarkedChanged(1));
    QVERIFY(window->RowMarkedChanged(5));
    f.manager->RunCommand(TRunState::rsTrace);
    f.manager->RunCommand(TRunState::rsTrace);  // ADD GR1,ONE: GR1 and PC, FR unchanged
    QCoreApplication::processEvents();
    QVERIFY(window->RowMarkedChanged(1));
    QCOMPARE(window->Grid()->item(1, 1)->text(), "0002");
    QVERIFY(!window->RowMarkedChanged(0));
  }

  // The change colour is painted on every row, the selected one (GR0's at first) included.
  void EveryRowPaintsItsChangeColour() {
    TRunFixture f;
    TForm_VMRegister* window = f.NewRegisterWindow();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTableWidget* grid = window->Grid();
    QVERIFY(grid->item(0, 1)->isSelected());
    window->BeginChangeMarking();
    TCometMachine& machine = f.manager->Machine();
    machine.SetRegister(0, 0x0005);
    machine.SetRegister(3, 0x0007);
    QCoreApplication::processEvents();
    const QImage image = grid->viewport()->grab().toImage();
    const auto background = [&](int row) {
      const QRect cell = grid->visualItemRect(grid->item(row, 1));
      return image.pixelColor(cell.left() + 4, cell.center().y()).rgba();
    };
    QCOMPARE(background(0), TForm_VMRegister::kChangedColor);
    QCOMPARE(background(3), TForm_VMRegister::kChangedColor);
    QVERIFY(background(1) != TForm_VMRegister::kChangedColor);
  }
};

QTEST_MAIN(TRegisterWindowTest)
#include "register_window_test.moc"

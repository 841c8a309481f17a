// The colour dialog of the memory viewers: its panels show the pairs, the chooser starts from
// the colour chosen last, OK copies and redraws every viewer, Cancel changes nothing.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

#include "memview_fixture.h"
#include "ui/memcolor.h"
#include "ui/placement.h"

class TMemColorTest : public QObject {
  Q_OBJECT

 private slots:
  void OkCopiesTheChosenColoursAndRedrawsEveryViewer() {
    TMemViewFixture f;
    TForm_MemView* first = f.NewViewer();
    TForm_MemView* second = f.NewViewer();
    f.manager->Machine().SetRegister(1, 0x0001);
    QCoreApplication::processEvents();
    TPaintRecorder firstPaints(first->Grid()->viewport());
    TPaintRecorder secondPaints(second->Grid()->viewport());
    TForm_MemViewColor dialog(*f.context, f.manager->Links(), *f.manager, f.prompts, first);
    QCOMPARE(dialog.windowTitle(), "表示色設定");
    QCOMPARE(dialog.Panel(0)->text(), "GR0 が指すアドレスの表示色");
    QCOMPARE(dialog.Panel(6)->text(), "指定したラベルの表示色");
    QCOMPARE(dialog.TextButton(3)->text(), "文字色");
    QCOMPARE(dialog.BackButton(3)->text(), "背景色");
    // The panels show the pairs: pair 5 is white on red.
    QCOMPARE(dialog.Panel(5)->palette().color(QPalette::Window), QColor(255, 0, 0));
    QCOMPARE(dialog.Panel(5)->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    QCOMPARE(dialog.PanelBackColor(1), kSelectionBackgroundColor);

    f.prompts.colorAnswers = {0x00FF00, std::nullopt, 0x123456};
    dialog.BackButton(1)->click();  // opens on black, chooses green
    dialog.TextButton(2)->click();  // opens on green, cancelled: nothing changes
    dialog.TextButton(1)->click();  // opens on green again
    QCOMPARE(f.prompts.asked,
             (std::vector<std::string>{"color dialog: 0", "color dialog: 65280",
                                       "color dialog: 65280"}));
    QCOMPARE(dialog.Panel(1)->palette().color(QPalette::Window), QColor(0, 255, 0));
    QCOMPARE(dialog.PanelTextColor(1), 0x123456);
    QCOMPARE(dialog.PanelTextColor(2), kSelectionTextColor);
    // Nothing is copied before OK.
    QCOMPARE(f.manager->BackColor(1), kSelectionBackgroundColor);
    dialog.OkButton()->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(f.manager->BackColor(1), 0x00FF00);
    QCOMPARE(f.manager->TextColor(1), 0x123456);
    QCOMPARE(f.manager->TextColor(2), kSelectionTextColor);  // a system colour stays one
    QCoreApplication::processEvents();
    QVERIFY(firstPaints.painted.contains(CellRect(*first, 0x0001)));
    QVERIFY(secondPaints.painted.contains(CellRect(*second, 0x0001)));
    second->Grid()->clearFocus();
    QCOMPARE(CellBackground(*second, 0x0001), QColor(0, 255, 0));
  }

  void CancelCopiesNothing() {
    TMemViewFixture f;
    TForm_MemViewColor dialog(*f.context, f.manager->Links(), *f.manager, f.prompts);
    f.prompts.colorAnswers = {0x00FF00};
    dialog.BackButton(4)->click();
    dialog.CancelButton()->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(f.manager->BackColor(4), kBlue);
  }

  void ItOpensNearTheBottomRightCornerFromTheViewersButton() {
    TMemViewFixture f;
    TForm_MemView* viewer = f.NewViewer();
    QRect placed;
    QSize size;
    QString title;
    int help = 0;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<TForm_MemViewColor*>(QApplication::activeModalWidget());
      if (!dialog) return;
      placed = dialog->frameGeometry();
      size = dialog->size();
      title = dialog->windowTitle();
      help = dialog->property("helpContext").toInt();
      dialog->reject();
    });
    viewer->ColorButton()->click();
    QCOMPARE(title, "表示色設定");
    const TWindowMetrics m = SystemWindowMetrics(viewer);
    const int bar = m.frameHeight + m.captionHeight;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The frame goes where the dialog's own size says, as for the rewrite dialog.
    QCOMPARE(placed.left(), screen.width() - size.width() - 2 * bar);
    QCOMPARE(placed.top(), screen.height() - size.height() - 3 * bar);
    QCOMPARE(help, 4047);
  }
};

QTEST_MAIN(TMemColorTest)
#include "memcolor_test.moc"

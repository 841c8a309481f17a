// The run windows in the English interface: the texts made from tables and arguments, and the
// columns and dialogs whose sizes come from the Japanese texts, which must not clip the English.
// The test result window's English is checked beside its Japanese in test_results_test.
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include "memview_fixture.h"
#include "ui/form_int.h"
#include "ui/formport.h"
#include "ui/formview.h"
#include "ui/formview_model.h"
#include "ui/interface_language.h"
#include "ui/lamp.h"
#include "ui/memwrite.h"
#include "ui/memwrite_notation.h"

namespace {

QStringList Items(const QComboBox& box) {
  QStringList items;
  for (int k = 0; k < box.count(); ++k) items << box.itemText(k);
  return items;
}

// Every visible label, button and radio button of the window has the room its text needs.
void CheckNothingClipped(const QWidget& window) {
  const QList<QWidget*> widgets = window.findChildren<QWidget*>();
  for (QWidget* widget : widgets) {
    if (!widget->isVisibleTo(&window)) continue;
    if (!qobject_cast<QLabel*>(widget) && !qobject_cast<QAbstractButton*>(widget)) continue;
    QVERIFY2(widget->width() >= widget->sizeHint().width(),
             qPrintable(widget->property("text").toString()));
  }
}

}  // namespace

class TEnglishRunWindowsTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { QVERIFY(InstallInterfaceLanguage(TInterfaceLanguage::English)); }

  void MemoryViewerTraceItemsAndCaption() {
    TMemViewFixture f;
    TForm_MemView* viewer = f.NewViewer();
    QVERIFY(viewer);
    const QStringList registers = {"(none)", "GR0", "GR1", "GR2", "GR3", "GR4", "PC"};
    QCOMPARE(Items(*viewer->TraceBox()), registers);
    QCOMPARE(viewer->windowTitle(), "Memory Viewer");
    // The items after the first activation are the same names, where Japanese has them in
    // full-width letters.
    viewer->FillTraceItems();
    QCOMPARE(Items(*viewer->TraceBox()), registers);
    viewer->TraceBox()->setCurrentIndex(3);
    viewer->SetTrace(2);
    QCOMPARE(viewer->windowTitle(), "Memory Viewer - GR2");
  }

  void RewriteDialogNotationMessages_data() {
    QTest::addColumn<QChar>("key");
    QTest::addColumn<int>("notation");
    QTest::addColumn<bool>("flagRegister");
    QTest::addColumn<QString>("message");
    QTest::addRow("FR") << QChar('8') << 16 << true
                        << "The value is out of range. FR takes the values \"0\" to \"7\".";
    QTest::addRow("base 2") << QChar('2') << 2 << false
                            << "Only \"0\" and \"1\" can be used in binary notation.";
    QTest::addRow("base 10") << QChar('A') << 10 << false
                             << "Only \"0\" to \"9\" can be used in decimal notation.";
    QTest::addRow("base 16") << QChar('g') << 16 << false
                             << "Only \"0\" to \"9\", \"A\" to \"F\" and \"a\" to \"f\" can be "
                                "used in hexadecimal notation.";
  }
  void RewriteDialogNotationMessages() {
    QFETCH(QChar, key);
    QFETCH(int, notation);
    QFETCH(bool, flagRegister);
    QFETCH(QString, message);
    QCOMPARE(RejectedKeyMessage(key, notation, flagRegister), message);
    QCOMPARE(NotAnIntegerMessage("12a"), "'12a' is not an integer.");
  }

  void RewriteDialogRegistersAndRoom() {
    TRunFixture f;
    TForm_MemReWrite dialog(*f.context, nullptr, f.manager->Machine(), f.prompts);
    QCOMPARE(dialog.windowTitle(), "Rewrite Register or Memory");
    auto* registers = dialog.findChild<QComboBox*>("ComboBox_Register");
    QCOMPARE(Items(*registers), QStringList({"GR0", "GR1", "GR2", "GR3", "GR4", "PC", "FR"}));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    for (const bool memory : {false, true}) {
      dialog.SetMode(memory);
      CheckNothingClipped(dialog);
    }
  }

  // The columns take what the English headers need, and still hold what the designed
  // (Japanese) ones were made for: a six-character label, the operand GR1,POWERS,GR2.
  void CodeViewerHeadersFit() {
    TRunFixture f;
    TForm_CodeView* viewer = f.NewCodeViewer();
    QVERIFY(viewer);
    const QStringList headers = {"Line",        "Address", "Object Code", "Label",
                                 "Instruction", "Operand", "Comment"};
    auto* grid = viewer->findChild<QTableView*>("StringGrid_CodeView");
    const QFontMetrics metrics(grid->font());
    for (int c = 1; c <= 7; ++c) {
      QCOMPARE(grid->model()->headerData(c, Qt::Horizontal).toString(), headers[c - 1]);
      if (c == 7) continue;  // the comment column takes the rest of the width
      QVERIFY(grid->columnWidth(c) >= metrics.horizontalAdvance(headers[c - 1] + "X"));
    }
    QVERIFY(grid->columnWidth(4) > metrics.horizontalAdvance("PRTNUM"));
    QVERIFY(grid->columnWidth(6) > metrics.horizontalAdvance("GR1,POWERS,GR2"));
    QCOMPARE(viewer->windowTitle(), "Code Viewer");
  }

  void InterruptAndPortPanels() {
    TRunFixture f;
    QWidget* panel = f.windows.CreateInterruptPanel();
    QVERIFY(panel);
    QCOMPARE(panel->windowTitle(), "COMET Computer Interrupts");
    QCOMPARE(panel->findChild<QGroupBox*>("GroupBox_Interrupt")->title(), "Interrupt");
    QCOMPARE(panel->findChild<TLamp*>("Shape_Int3")->accessibleName(), "Interrupt 3");
    QCOMPARE(panel->findChild<TLamp*>("Shape_Mask9")->accessibleName(), "MASK 9");
    CheckNothingClipped(*panel);

    TForm_IOPort port(*f.context, nullptr, nullptr);
    port.ShowPort(12, {});
    port.show();
    QStringList labels;
    for (QLabel* label : port.findChildren<QLabel*>())
      if (label->parentWidget() == &port) labels << label->text();
    QCOMPARE(labels, QStringList({"12", "I/O address:", "(decimal)"}));
    CheckNothingClipped(port);
  }
};

QTEST_MAIN(TEnglishRunWindowsTest)
#include "english_run_windows_test.moc"

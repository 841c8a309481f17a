// The rewrite dialog and the register window on a real manager: notation changes keep what was
// typed, the key filter and the length limits, the write steps, the register window's texts.
#include "ui/memwrite.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QWindow>
#include <QtTest>

#include "run_fixture.h"
#include "ui/help_viewer.h"
#include "ui/register.h"

class TMemWriteTest : public QObject {
  Q_OBJECT
 private:
  std::unique_ptr<TRunFixture> f_;

  std::unique_ptr<TForm_MemReWrite> RegisterDialog(int index) {
    auto dialog = std::make_unique<TForm_MemReWrite>(*f_->context, f_->manager->Settings(),
                                                     f_->manager->Machine(), f_->prompts);
    dialog->SetMode(false);
    dialog->ShowRegister(index);
    return dialog;
  }
  // The middle of the first link in the browser's page, in the viewport's coordinates.
  static QPoint LinkCentre(QTextBrowser* browser) {
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        if (!it.fragment().charFormat().isAnchor()) continue;
        QTextCursor cursor(browser->document());
        cursor.setPosition(it.fragment().position() + it.fragment().length() / 2);
        return browser->cursorRect(cursor).center();
      }
    }
    return {};
  }
  void Type(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
  }

 private slots:
  void init() { f_ = std::make_unique<TRunFixture>(); }
  void cleanup() { f_.reset(); }

  void RegisterWindowShowsEveryRegister() {
    TCometMachine& machine = f_->manager->Machine();
    machine.SetRegister(1, 255);
    machine.SetFR(5);
    auto* window = f_->NewRegisterWindow();
    QCOMPARE(f_->manager->Links().RegisterWindow(), window);
    const char* names[] = {"GR0", "GR1", "GR2", "GR3", "GR4", "PC", "FR"};
    for (int row = 0; row < 7; ++row)
      QCOMPARE(window->Grid()->item(row, 0)->text(), QString::fromLatin1(names[row]));
    QCOMPARE(window->ValueText(0), "0000");
    QCOMPARE(window->ValueText(1), "00FF");
    QCOMPARE(window->ValueText(6), "101");
    machine.SetPC(0x1234);
    QCOMPARE(window->ValueText(5), "1234");
    // Closing destroys it and empties the manager's link; its placement is saved.
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(f_->manager->Links().RegisterWindow(), nullptr);
    QVERIFY(f_->manager->Settings()->Load().ReadInteger("TForm_VMRegister", "PlaceNormalPos.Right",
                                                        -1) > 0);
  }

  void WritingInDecimalReachesTheRegisterWindow() {
    auto* window = f_->NewRegisterWindow();
    auto dialog = RegisterDialog(1);
    dialog->show();
    dialog->NotationButton(10)->click();
    Type(dialog->NewValueEdit(), "1234");
    QTest::keyClick(dialog->NewValueEdit(), Qt::Key_Return);  // Enter reaches the write button
    QCOMPARE(f_->manager->Machine().GetRegister(1), 1234);
    QCOMPARE(window->ValueText(1), "04D2");
    QCOMPARE(dialog->OldValueEdit()->text(), "1234");
    QVERIFY(dialog->isVisible());  // writing leaves the dialog open
  }

  void DecimalWrapsAndAnEmptyBoxIsNoInteger() {
    auto dialog = RegisterDialog(2);
    dialog->SetNotation(10);
    Type(dialog->NewValueEdit(), "70000");
    QCOMPARE(dialog->NewValueEdit()->text(), "70000");
    dialog->WriteButton()->click();
    QCOMPARE(f_->manager->Machine().GetRegister(2), 4464);
    QCOMPARE(dialog->OldValueEdit()->text(), "4464");

    dialog->NewValueEdit()->clear();
    f_->prompts.asked.clear();
    dialog->WriteButton()->click();
    QCOMPARE(f_->prompts.asked,
             std::vector<std::string>{"message Tsumiki for Windows: '' は整数ではありません"});
    QCOMPARE(f_->manager->Machine().GetRegister(2), 4464);
    // A notation change that cannot read the box changes nothing.
    dialog->NotationButton(16)->click();
    QCOMPARE(dialog->Notation(), 10);
    QVERIFY(dialog->NotationButton(10)->isChecked());
  }

  void NotationChangeKeepsTheTypedValue() {
    f_->manager->Machine().SetRegister(3, 0x0042);
    auto dialog = RegisterDialog(3);
    dialog->NotationButton(10)->click();
    QCOMPARE(dialog->OldValueEdit()->text(), "66");
    Type(dialog->NewValueEdit(), "65535");
    dialog->NotationButton(16)->click();
    QCOMPARE(dialog->NewValueEdit()->text(), "FFFF");
    QCOMPARE(dialog->OldValueEdit()->text(), "0042");
    dialog->NotationButton(2)->click();
    QCOMPARE(dialog->NewValueEdit()->text(), QString(16, QChar('1')));
    QCOMPARE(f_->manager->Machine().GetRegister(3), 0x0042);  // nothing written
  }

  void FlagRegisterKeysAndLimits() {
    auto dialog = RegisterDialog(6);
    QCOMPARE(dialog->RegisterBox()->currentText(), " ＦＲ");
    QCOMPARE(dialog->NewValueLimit(), 1);
    QLineEdit* edit = dialog->NewValueEdit();
    edit->clear();
    QTest::keyClick(edit, Qt::Key_8);
    QCOMPARE(
        f_->prompts.asked,
        (std::vector<std::string>{
            "beep",
            "message Tsumiki for Windows: 値の範囲が不正です。ＦＲの値は \"0\"～\"7\" です。"}));
    QCOMPARE(edit->text(), "");
    QTest::keyClicks(edit, "77");  // only one character fits
    QCOMPARE(edit->text(), "7");
    dialog->WriteButton()->click();
    QCOMPARE(f_->manager->Machine().GetFR(), 7);
    // GR0 brings back the four characters of base 16.
    QTest::keyClick(dialog->RegisterBox(), Qt::Key_Home);
    QCOMPARE(dialog->RegisterBox()->currentIndex(), 0);
    QCOMPARE(dialog->NewValueLimit(), 4);
    QCOMPARE(dialog->NewValueEdit()->text(), "0000");
    dialog->SetNotation(2);
    dialog->ShowRegister(6);
    QCOMPARE(dialog->NewValueLimit(), 3);
  }

  void KeyFilterInMemoryMode() {
    f_->manager->Machine().WriteWord(0x0123, 0xBEEF);
    TForm_MemReWrite dialog(*f_->context, f_->manager->Settings(), f_->manager->Machine(),
                            f_->prompts);
    dialog.SetMode(true);
    dialog.ShowAddress(0);
    QVERIFY(dialog.AddressEdit()->isVisibleTo(&dialog));
    QVERIFY(!dialog.RegisterBox()->isVisibleTo(&dialog));
    Type(dialog.AddressEdit(), "0123");
    QCOMPARE(dialog.OldValueEdit()->text(), "BEEF");
    QTest::keyClick(dialog.AddressEdit(), Qt::Key_G);
    QTest::keyClick(dialog.AddressEdit(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(dialog.AddressEdit()->text(), "0123");
    QCOMPARE(std::count(f_->prompts.asked.begin(), f_->prompts.asked.end(), "beep"), 2);
    // The X11 key event of Delete carries the character 0x7F: the key still deletes, unwarned.
    dialog.AddressEdit()->setCursorPosition(0);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7F)));
    QApplication::sendEvent(dialog.AddressEdit(), &del);
    QCOMPARE(dialog.AddressEdit()->text(), "123");
    QCOMPARE(dialog.OldValueEdit()->text(), "BEEF");
    QCOMPARE(std::count(f_->prompts.asked.begin(), f_->prompts.asked.end(), "beep"), 2);
    Type(dialog.NewValueEdit(), "cafe");
    dialog.WriteButton()->click();
    QCOMPARE(f_->manager->Machine().ReadWord(0x0123), 0xCAFE);
    QCOMPARE(dialog.OldValueEdit()->text(), "CAFE");
  }

  // Backspace takes one character, also from a box that shows more than it takes: FR shows
  // sixteen digits in base 2 in a box that takes three.
  void BackspaceTakesOneCharacterFromAnOverlongBox() {
    f_->manager->Machine().SetFR(5);
    auto dialog = RegisterDialog(6);
    dialog->NotationButton(2)->click();
    QLineEdit* edit = dialog->NewValueEdit();
    QCOMPARE(edit->text(), "0000000000000101");
    QCOMPARE(edit->cursorPosition(), 16);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), "000000000000010");
    QTest::keyClick(edit, Qt::Key_1);  // still more than the box takes
    QCOMPARE(edit->text(), "000000000000010");
    QVERIFY(f_->prompts.asked.empty());
  }

  // Each notation button takes its access key: no other control of the dialog shares it.
  void AccessKeysChooseTheNotation_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("notation");
    QTest::newRow("Alt+H") << 10 << int(Qt::Key_H) << 16;
    QTest::newRow("Alt+D") << 16 << int(Qt::Key_D) << 10;
    QTest::newRow("Alt+B") << 16 << int(Qt::Key_B) << 2;
  }
  void AccessKeysChooseTheNotation() {
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, notation);
    auto dialog = RegisterDialog(1);
    dialog->SetNotation(from);
    dialog->show();
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    QTest::keyClick(dialog->NewValueEdit(), Qt::Key(key), Qt::AltModifier);
    QTRY_COMPARE(dialog->Notation(), notation);
    QVERIFY(dialog->NotationButton(notation)->isChecked());
  }

  // Help opened from the modal dialog takes input beside it: a click on a link in the help
  // follows the link while the dialog is open, and the dialog stays usable.
  void HelpTakesInputBesideTheModalDialog() {
    QWidget main;  // the help belongs to the main window, which the dialog blocks
    main.show();
    auto* help = new THelpViewer(&main);
    f_->context->SetHelpViewer(help);
    auto dialog = RegisterDialog(1);
    QString topic, followed, written;
    QTimer::singleShot(0, [&] {
      if (QApplication::activeModalWidget() != dialog.get()) return;
      QTest::mouseClick(dialog->findChild<QPushButton*>("BitBtn_Help"), Qt::LeftButton);
      topic = help->CurrentTitle();
      // A click as the window system delivers it, where a blocked window drops it.
      auto* browser = help->findChild<QTextBrowser*>("HelpBrowser");
      const QPoint link = browser->viewport()->mapTo(help, LinkCentre(browser));
      QTest::mouseClick(help->windowHandle(), Qt::LeftButton, {}, link);
      followed = help->CurrentTitle();
      Type(dialog->NewValueEdit(), "0042");
      dialog->WriteButton()->click();
      written = dialog->OldValueEdit()->text();
      dialog->CloseButton()->click();
    });
    dialog->exec();
    QCOMPARE(topic, "レジスタ・メモリの書き換え");
    QCOMPARE(followed, "レジスタ");  // the page's first link
    QCOMPARE(written, "0042");
    // It stays open after the dialog, a window of the main window again.
    QVERIFY(help->isVisible());
    QCOMPARE(help->windowHandle()->transientParent(), main.windowHandle());
  }

  void ModeSwitchKeepsTheValueBoxes() {
    f_->manager->Machine().SetRegister(1, 0x0777);
    auto dialog = RegisterDialog(1);
    dialog->ModeButton(true)->click();
    QVERIFY(dialog->MemoryMode());
    QCOMPARE(dialog->AddressEdit()->text(), "");
    QCOMPARE(dialog->NewValueEdit()->text(), "0777");
  }

  void StoredNotation_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("notation");
    QTest::newRow("missing") << QByteArray() << 16;
    QTest::newRow("8") << QByteArray("8") << 16;
    QTest::newRow("2") << QByteArray("2") << 2;
    QTest::newRow("10") << QByteArray("10") << 10;
  }
  void StoredNotation() {
    QFETCH(QByteArray, stored);
    QFETCH(int, notation);
    if (!stored.isEmpty())
      f_->Write("kobune.ini", "[TForm_MemReWrite]\nExpression=" + stored + "\n");
    TForm_MemReWrite dialog(*f_->context, f_->manager->Settings(), f_->manager->Machine(),
                            f_->prompts);
    QCOMPARE(dialog.Notation(), notation);
    QVERIFY(dialog.NotationButton(notation)->isChecked());
  }

  void DoubleClickOpensTheDialogOnTheRow() {
    f_->manager->Machine().SetPC(0x0ABC);
    auto* window = f_->NewRegisterWindow();
    QString combo, oldValue, newValue;
    bool memory = true;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<TForm_MemReWrite*>(QApplication::activeModalWidget());
      if (!dialog) return;
      combo = dialog->RegisterBox()->currentText();
      oldValue = dialog->OldValueEdit()->text();
      newValue = dialog->NewValueEdit()->text();
      memory = dialog->MemoryMode();
      dialog->CloseButton()->click();
    });
    QTableWidget* grid = window->Grid();
    const QRect cell = grid->visualRect(grid->model()->index(5, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(combo, " ＰＣ");
    QCOMPARE(oldValue, "0ABC");
    QCOMPARE(newValue, "0ABC");
    QVERIFY(!memory);
  }
};

QTEST_MAIN(TMemWriteTest)
#include "memwrite_test.moc"

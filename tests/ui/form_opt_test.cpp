/*
 * Drives the options dialog with simulated clicks and keys and checks what reaches the manager,
 * the main window and the ini file. Qt Test runs init and cleanup around each test and each data
 * row, so no settings carry over. Manager values are set before Open, because the test expects the
 * dialog to show the settings it finds when built. The last test instead lets the main window
 * create the dialog.
 */
#include "ui/form_opt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "main_window_fixture.h"
#include "ui/help_viewer.h"
#include "ui/speedbar.h"

class FormOptionTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void opensOnTheManagersSettings_data();
  void opensOnTheManagersSettings();
  void checkBoxMovesTheSelection();
  void okGivesBothToTheManager();
  void chosenAddressIsStoredAtTheEnd();
  void cancelAndClosingChangeNothing_data();
  void cancelAndClosingChangeNothing();
  void helpOpensItsTopicAndKeepsTheDialog();
  void textsAreShownWhole();
  void optionButtonRunsTheDialog();

 private:
  void Open();
  void Click(const char* button) {
    QTest::mouseClick(dialog_->findChild<QPushButton*>(button), Qt::LeftButton);
  }
  QCheckBox* Box() const { return dialog_->findChild<QCheckBox*>("CheckBox_ExtendedMode"); }
  QComboBox* Address() const { return dialog_->findChild<QComboBox*>("ComboBox_StartAddress"); }

  std::unique_ptr<TMainWindowFixture> f_;
  std::unique_ptr<TForm_Option> dialog_;
};

void FormOptionTest::init() {
  f_ = std::make_unique<TMainWindowFixture>();
  f_->Start(1024);
}

// The dialog was built from the fixture's context, manager and window, so it has to go before they
// do.
void FormOptionTest::cleanup() {
  dialog_.reset();
  f_.reset();
}

// A second call replaces the earlier dialog. A failed wait returns from this helper only, so the
// calling test runs on, already marked as failed.
void FormOptionTest::Open() {
  dialog_ = std::make_unique<TForm_Option>(*f_->context, *f_->manager, f_->window);
  dialog_->show();
  QVERIFY(QTest::qWaitForWindowExposed(dialog_.get()));
}

void FormOptionTest::opensOnTheManagersSettings_data() {
  QTest::addColumn<bool>("extended");
  QTest::addColumn<int>("address");
  QTest::addColumn<QString>("selected");
  QTest::newRow("standard at 0") << false << 0x0000 << "#0000";
  QTest::newRow("extended at 1000") << true << 0x1000 << "#1000";
  // The list has one entry per 0x1000 words, so 0x1234 falls in entry 1, "#1000", and 0xFFFF in
  // entry 15, "#F000".
  QTest::newRow("inside a block") << false << 0x1234 << "#1000";
  QTest::newRow("last block") << true << 0xFFFF << "#F000";
}

void FormOptionTest::opensOnTheManagersSettings() {
  QFETCH(bool, extended);
  QFETCH(int, address);
  QFETCH(QString, selected);
  f_->manager->SetExtendedMode(extended);
  f_->manager->SetStartAddress(static_cast<TWord>(address));
  Open();
  QCOMPARE(dialog_->windowTitle(), QStringLiteral("オプション"));
  QCOMPARE(Box()->isChecked(), extended);
  QCOMPARE(Address()->currentText(), selected);
  QCOMPARE(Address()->count(), 16);
  QCOMPARE(Address()->itemText(10), QStringLiteral("#A000"));
}

void FormOptionTest::checkBoxMovesTheSelection() {
  Open();
  // Entry 8 is neither of the addresses the box selects, so both moves below must come from the
  // box: checked gives #1000, unchecked #0000.
  Address()->setCurrentIndex(8);
  QTest::mouseClick(Box(), Qt::LeftButton);
  QCOMPARE(Address()->currentText(), QStringLiteral("#1000"));
  Address()->setCurrentIndex(12);
  QTest::keyClick(Box(), Qt::Key_Space);  // the keyboard does what the mouse does
  QVERIFY(!Box()->isChecked());
  QCOMPARE(Address()->currentText(), QStringLiteral("#0000"));
}

void FormOptionTest::okGivesBothToTheManager() {
  Open();
  QToolButton* interrupt = f_->window->SpeedBar()->Button("WINDOW_INT");
  QVERIFY(!interrupt->isEnabled());
  QTest::mouseClick(Box(), Qt::LeftButton);
  Click("BitBtn_OK");
  QCOMPARE(dialog_->result(), int(QDialog::Accepted));
  QVERIFY(f_->manager->ExtendedMode());
  // No address was picked here; 0x1000 is what marking the box selected.
  QCOMPARE(f_->manager->StartAddress(), TWord{0x1000});
  QVERIFY(interrupt->isEnabled());
}

void FormOptionTest::chosenAddressIsStoredAtTheEnd() {
  f_->manager->SetStartAddress(0x1234);
  Open();
  // OK without any change still rounds the address: 0x1234 was shown as #1000 and is stored as
  // 0x1000.
  Click("BitBtn_OK");
  QCOMPARE(f_->manager->StartAddress(), TWord{0x1000});
  Open();
  Address()->setCurrentIndex(8);
  Click("BitBtn_OK");
  // The dialog goes before the fixture stops, as in cleanup. Entry 8 is 0x8000, which the ini
  // holds in decimal as 32768.
  dialog_.reset();
  f_->Stop();
  QVERIFY(f_->ReadIni().contains("StartAddress=32768"));
}

void FormOptionTest::cancelAndClosingChangeNothing_data() {
  QTest::addColumn<bool>("byEscape");
  QTest::newRow("cancel button") << false;
  QTest::newRow("escape key") << true;
}

void FormOptionTest::cancelAndClosingChangeNothing() {
  QFETCH(bool, byEscape);
  // 0x3000 differs from entry 5 (0x5000) and from both addresses the box selects, so a leaked edit
  // can't pass unnoticed.
  f_->manager->SetStartAddress(0x3000);
  Open();
  QTest::mouseClick(Box(), Qt::LeftButton);
  Address()->setCurrentIndex(5);
  if (byEscape)
    QTest::keyClick(dialog_.get(), Qt::Key_Escape);
  else
    Click("BitBtn_Cancel");
  QCOMPARE(dialog_->result(), int(QDialog::Rejected));
  QVERIFY(!f_->manager->ExtendedMode());
  QCOMPARE(f_->manager->StartAddress(), TWord{0x3000});
}

void FormOptionTest::helpOpensItsTopicAndKeepsTheDialog() {
  Open();
  Click("BitBtn_Help");
  QVERIFY(dialog_->isVisible());
  QCOMPARE(f_->window->Help()->CurrentTitle(), QStringLiteral("オプション設定"));
  // Going back to the contents changes the title, so the F1 check can't pass on the topic the
  // button left open.
  f_->window->Help()->ShowContents();
  QTest::keyClick(Address(), Qt::Key_F1);
  QCOMPARE(f_->window->Help()->CurrentTitle(), QStringLiteral("オプション設定"));
  QVERIFY(dialog_->isVisible());
}

void FormOptionTest::textsAreShownWhole() {
  Open();
  QVERIFY(dialog_->width() >= 320 && dialog_->height() >= 130);
  for (QWidget* w : dialog_->findChildren<QWidget*>()) {
    if (!w->isVisible() ||
        !(qobject_cast<QLabel*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QPushButton*>(w)))
      continue;
    QVERIFY2(w->width() >= w->sizeHint().width(), qPrintable(w->objectName()));
  }
}

// The click on the speed button doesn't return until the modal dialog closes, so the answer is
// queued first and runs inside the dialog's own event loop.
void FormOptionTest::optionButtonRunsTheDialog() {
  // Answer the modal dialog as a user would: mark the box, then OK.
  QTimer::singleShot(0, this, [] {
    auto* dialog = qobject_cast<TForm_Option*>(QApplication::activeModalWidget());
    QVERIFY(dialog);
    QTest::mouseClick(dialog->findChild<QCheckBox*>("CheckBox_ExtendedMode"), Qt::LeftButton);
    QTest::mouseClick(dialog->findChild<QPushButton*>("BitBtn_OK"), Qt::LeftButton);
  });
  QTest::mouseClick(f_->window->SpeedBar()->Button("WINDOW_OPTION"), Qt::LeftButton);
  QVERIFY(f_->manager->ExtendedMode());
  QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(FormOptionTest)
#include "form_opt_test.moc"

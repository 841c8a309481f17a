// The interrupt panel over the real machine: the lamps show the mask and request flags and
// follow every change; clicks raise and withdraw requests and mask and unmask lines, only in
// extended mode, and may start an interrupt at once; the main window's command, the keyboard,
// the screen reader's names, help, closing, and the place near the screen's corner.
#include <QAccessible>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include "program_session.h"
#include "run_fixture.h"
#include "ui/form_int.h"
#include "ui/form_opt.h"
#include "ui/formmain.h"
#include "ui/help_viewer.h"
#include "ui/lamp.h"
#include "ui/placement.h"

using program_session::Modal;
using program_session::When;

class TInterruptPanelTest : public QObject {
  Q_OBJECT
 private:
  std::unique_ptr<TRunFixture> f_;
  TForm_Main* main_ = nullptr;  // the fixture deletes it with the other windows

  TCometMachine& Machine() { return f_->manager->Machine(); }
  TForm_Int* Panel() const { return qobject_cast<TForm_Int*>(f_->windows.InterruptPanel()); }
  TForm_Int* Open() {
    main_->Execute(TMainCommand::ViewInterrupt);
    return Panel();
  }
  static void Click(TLamp* lamp) { QTest::mouseClick(lamp, Qt::LeftButton); }
  // Each lamp of the panel against the machine's flag.
  void CompareLamps() {
    for (int line = 0; line < kMaskLines; ++line)
      QCOMPARE(Panel()->MaskLamp(line)->IsOn(), Machine().GetMask(line) != 0);
    for (int line = 0; line < kRequestLines; ++line)
      QCOMPARE(Panel()->RequestLamp(line)->IsOn(), Machine().GetRequest(line) != 0);
  }
  // The extended machine ready at 0x1000 with the system area, the stack at 0x8000, every line
  // masked and interrupts enabled or not.
  void PrepareMachine(bool interruptsEnabled) {
    Machine().LoadSystemArea();
    Machine().ResetMachine(0x1000);
    Machine().SetRegister(kRegGR4, 0x8000);
    Machine().SetFR(interruptsEnabled ? kFlagInterruptEnable : 0);
  }

 private slots:
  void init() {
    f_ = std::make_unique<TRunFixture>();
    main_ = f_->NewMainWindow(1024);
    main_->show();
  }
  void cleanup() { f_.reset(); }

  void OpensOnTheMachinesFlags() {
    f_->manager->SetExtendedMode(true);
    PrepareMachine(false);
    Machine().SetMask(2, 0);
    Machine().SetRequest(5, 1);
    TForm_Int* panel = Open();
    QVERIFY(panel);
    QVERIFY(panel->isVisible());
    QCOMPARE(f_->manager->Links().InterruptPanel(), panel);
    QCOMPARE(panel->windowTitle(), QStringLiteral("COMET 計算機 割り込み"));
    QCOMPARE(panel->toolTip(), QStringLiteral("COMET 計算機の割り込みです。"));
    QCOMPARE(panel->MaskGroup()->title(), QStringLiteral("MASK Register"));
    QCOMPARE(panel->MaskGroup()->objectName(), QStringLiteral("GroupBox_MASK_Register"));
    QCOMPARE(panel->MaskGroup()->toolTip(), QStringLiteral("COMET 計算機の MASK Register です。"));
    QCOMPARE(panel->RequestGroup()->title(), QStringLiteral("割込み"));
    // The mask row above the request row.
    QVERIFY(panel->MaskGroup()->geometry().bottom() < panel->RequestGroup()->geometry().top());
    QCOMPARE(panel->findChild<TLamp*>("Shape_Mask15"), panel->MaskLamp(15));
    QCOMPARE(panel->findChild<TLamp*>("Shape_int4"), panel->RequestLamp(4));
    QCOMPARE(panel->findChild<TLamp*>("Shape_Int7"), panel->RequestLamp(7));
    CompareLamps();
    QVERIFY(panel->MaskLamp(0)->IsOn());
    QVERIFY(!panel->MaskLamp(2)->IsOn());
    QVERIFY(panel->RequestLamp(5)->IsOn());

    // The machine's changes reach the lamps.
    Machine().SetMask(2, 1);
    Machine().SetRequest(5, 0);
    Machine().SetRequest(0, 1);
    CompareLamps();
    Machine().ResetExtendedMachine();
    CompareLamps();
    QVERIFY(!panel->RequestLamp(0)->IsOn());

    // The command shows the panel that is open instead of making another.
    panel->hide();
    QCOMPARE(Open(), panel);
    QVERIFY(panel->isVisible());
  }

  // In standard mode the lamps show the flags but ignore clicks; switching to extended mode in
  // the options makes the same panel react.
  void ReactsOnlyInExtendedMode() {
    Machine().ResetMachine(0);
    Machine().SetRequest(2, 1);  // interrupts are disabled: the request stays pending
    TForm_Int* panel = Open();
    QVERIFY(panel);
    QVERIFY(panel->RequestLamp(2)->IsOn());
    QVERIFY(panel->MaskLamp(1)->IsOn());
    Click(panel->RequestLamp(5));
    Click(panel->RequestLamp(2));
    Click(panel->MaskLamp(1));
    QCOMPARE(Machine().GetRequest(5), 0);
    QCOMPARE(Machine().GetRequest(2), 1);
    QCOMPARE(Machine().GetMask(1), 1);
    CompareLamps();

    When(
        main_, [] { return Modal<TForm_Option>() != nullptr; },
        [] {
          TForm_Option* options = Modal<TForm_Option>();
          QTest::mouseClick(options->findChild<QCheckBox*>("CheckBox_ExtendedMode"),
                            Qt::LeftButton);
          QTest::mouseClick(options->findChild<QPushButton*>("BitBtn_OK"), Qt::LeftButton);
        });
    main_->Execute(TMainCommand::ViewOption);
    QVERIFY(f_->manager->ExtendedMode());
    QCOMPARE(Panel(), panel);
    Click(panel->RequestLamp(5));
    Click(panel->MaskLamp(1));
    QCOMPARE(Machine().GetRequest(5), 1);
    QCOMPARE(Machine().GetMask(1), 0);
    CompareLamps();

    f_->manager->SetExtendedMode(false);
    Click(panel->RequestLamp(5));
    QCOMPARE(Machine().GetRequest(5), 1);
  }

  // Request 4, raised while interrupts were disabled, is red when the panel opens; a click
  // withdraws it.
  void ClickWithdrawsAPendingRequest() {
    f_->manager->SetExtendedMode(true);
    PrepareMachine(false);
    Machine().SetMask(4, 0);
    Machine().SetRequest(4, 1);
    TForm_Int* panel = Open();
    QVERIFY(panel->RequestLamp(4)->IsOn());
    Click(panel->RequestLamp(4));
    QCOMPARE(Machine().GetRequest(4), 0);
    QVERIFY(!panel->RequestLamp(4)->IsOn());
    QCOMPARE(Machine().GetPC(), 0x1000);  // nothing was taken
  }

  // With interrupts enabled and every line masked, request 6 stays pending; unmasking line 6
  // starts its interrupt, which clears the request.
  void UnmaskingStartsAPendingInterrupt() {
    f_->manager->SetExtendedMode(true);
    PrepareMachine(true);
    TForm_Int* panel = Open();
    Click(panel->RequestLamp(6));
    QCOMPARE(Machine().GetRequest(6), 1);
    QVERIFY(panel->RequestLamp(6)->IsOn());
    QCOMPARE(Machine().GetPC(), 0x1000);

    Click(panel->MaskLamp(6));
    QCOMPARE(Machine().GetMask(6), 0);
    QVERIFY(!panel->MaskLamp(6)->IsOn());
    QCOMPARE(Machine().GetRequest(6), 0);
    QVERIFY(!panel->RequestLamp(6)->IsOn());
    QCOMPARE(Machine().GetPC(), Machine().ReadWord(0x08 + 6));  // line 6's handler
    QCOMPARE(Machine().ReadWord(0x7FFD), 0x1000);               // the return address
    QCOMPARE(Machine().GetRegister(kRegGR4), 0x7FFD);
    QCOMPARE(Machine().GetFR() & kFlagInterruptEnable, 0);

    // Raising an unmasked line's request while interrupts are enabled takes it at once.
    Machine().SetFR(kFlagInterruptEnable);
    Click(panel->RequestLamp(6));
    QCOMPARE(Machine().GetRequest(6), 0);
    QVERIFY(!panel->RequestLamp(6)->IsOn());
    QCOMPARE(Machine().GetRegister(kRegGR4), 0x7FFA);
  }

  void MaskLamps8ToFNeverReact() {
    f_->manager->SetExtendedMode(true);
    PrepareMachine(true);
    TForm_Int* panel = Open();
    for (int line = 8; line < kMaskLines; ++line) {
      TLamp* lamp = panel->MaskLamp(line);
      QVERIFY(!lamp->isEnabled());
      Click(lamp);
      QTest::keyClick(lamp, Qt::Key_Space);
      QCOMPARE(Machine().GetMask(line), 0);
      QVERIFY(!lamp->IsOn());
    }
    // Switching the mode on again leaves them as they are.
    f_->manager->SetExtendedMode(false);
    f_->manager->SetExtendedMode(true);
    QVERIFY(!panel->MaskLamp(8)->isEnabled());
    QVERIFY(panel->MaskLamp(7)->isEnabled());
  }

  // Every lamp that reacts is reached by Tab and clicked by Space, and a screen reader hears
  // its name and whether it is on.
  void KeyboardAndScreenReader() {
    f_->manager->SetExtendedMode(true);
    PrepareMachine(false);
    TForm_Int* panel = Open();
    panel->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(panel));
    panel->MaskLamp(0)->setFocus();
    for (int line = 1; line < kRequestLines; ++line) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), panel->MaskLamp(line));
    }
    // The mask lamps 8 to F are passed over.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), panel->RequestLamp(0));
    for (int i = 0; i < 3; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), panel->RequestLamp(3));
    QTest::keyClick(panel->RequestLamp(3), Qt::Key_Space);
    QCOMPARE(Machine().GetRequest(3), 1);

    QAccessibleInterface* request = QAccessible::queryAccessibleInterface(panel->RequestLamp(3));
    QVERIFY(request);
    QCOMPARE(request->text(QAccessible::Name), QStringLiteral("割込み 3"));
    QVERIFY(request->state().checkable);
    QVERIFY(request->state().checked);
    QAccessibleInterface* mask = QAccessible::queryAccessibleInterface(panel->MaskLamp(10));
    QCOMPARE(mask->text(QAccessible::Name), QStringLiteral("MASK A"));
    QVERIFY(!mask->state().checked);
    QCOMPARE(QAccessible::queryAccessibleInterface(panel->MaskLamp(3))->text(QAccessible::Name),
             QStringLiteral("MASK 3"));
    QVERIFY(QAccessible::queryAccessibleInterface(panel->MaskLamp(3))->state().checked);

    QTest::keyClick(panel->RequestLamp(3), Qt::Key_Space);
    QCOMPARE(Machine().GetRequest(3), 0);
    QVERIFY(!request->state().checked);
  }

  // The help button opens the topic on the panels' buttons, F1 the panel's own.
  void HelpButtonAndF1() {
    THelpViewer* help = main_->Help();
    QVERIFY(help->ShowTopic(TForm_Int::kHelpButtonTopic));
    const QString buttonTopic = help->CurrentTitle();
    QVERIFY(help->ShowTopic(TForm_Int::kHelpContext));
    const QString panelTopic = help->CurrentTitle();
    QVERIFY(buttonTopic != panelTopic);
    help->ShowContents();

    TForm_Int* panel = Open();
    QTest::mouseClick(panel->findChild<QPushButton*>("BitBtn_Help"), Qt::LeftButton);
    QCOMPARE(help->CurrentTitle(), buttonTopic);
    QTest::keyClick(panel->RequestLamp(0), Qt::Key_F1);
    QCOMPARE(help->CurrentTitle(), panelTopic);
  }

  // The close button and the window's close command destroy the panel and empty its link; the
  // requests stay pending, and the machine goes on reporting its flags to nobody.
  void ClosingFreesThePanelAndKeepsTheRequests_data() {
    QTest::addColumn<bool>("closeButton");
    QTest::newRow("close button") << true;
    QTest::newRow("close command") << false;
  }
  void ClosingFreesThePanelAndKeepsTheRequests() {
    QFETCH(bool, closeButton);
    f_->manager->SetExtendedMode(true);
    PrepareMachine(false);
    QPointer<TForm_Int> panel = Open();
    Click(panel->RequestLamp(1));
    auto* close = panel->findChild<QPushButton*>("BitBtn_Close");
    QCOMPARE(close->text(), QStringLiteral("閉じる(&C)"));
    if (closeButton)
      QTest::mouseClick(close, Qt::LeftButton);
    else
      QVERIFY(panel->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!panel);
    QCOMPARE(f_->manager->Links().InterruptPanel(), nullptr);
    QCOMPARE(f_->windows.InterruptPanel(), nullptr);
    QCOMPARE(Machine().GetRequest(1), 1);
    Machine().SetRequest(2, 1);
    Machine().SetMask(1, 0);

    // The command makes a new panel on the flags as they are now.
    panel = Open();
    QVERIFY(panel);
    QVERIFY(panel->RequestLamp(1)->IsOn());
    QVERIFY(panel->RequestLamp(2)->IsOn());
    QVERIFY(!panel->MaskLamp(1)->IsOn());
  }

  // The frame's right edge one step of frame height + caption height in from the screen's
  // right edge, its bottom edge two steps up from the bottom.
  void SitsNearTheBottomRightCorner() {
    TForm_Int* panel = Open();
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    const TWindowMetrics m = SystemWindowMetrics(panel);
    const int step = m.frameHeight + m.captionHeight;
    const QRect screen = panel->screen()->availableGeometry();
    const QRect frame = panel->frameGeometry();
    QVERIFY(frame.size() != panel->size());  // the platform gave the panel a frame
    QCOMPARE(frame.x() + frame.width(), screen.x() + screen.width() - step);
    QCOMPARE(frame.y() + frame.height(), screen.y() + screen.height() - 2 * step);
  }

  // A lamp is a circle 17 pixels across, red while on and in the button face colour while off,
  // also while it has the focus.
  void LampsAreRoundAndColoured() {
    f_->manager->SetExtendedMode(true);
    TForm_Int* panel = Open();
    panel->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(panel));
    TLamp* lamp = panel->RequestLamp(0);
    const QColor face = lamp->palette().color(QPalette::Active, QPalette::Button);
    for (int look = 0; look < 4; ++look) {
      const bool on = look % 2 != 0;
      // Tab gives the focus as a user's key does, which shows its frame.
      panel->MaskLamp(7)->setFocus();
      if (look >= 2) QTest::keyClick(panel->MaskLamp(7), Qt::Key_Tab);
      QCOMPARE(lamp->hasFocus(), look >= 2);
      lamp->SetOn(on);
      const QImage image = lamp->grab().toImage();
      const QPoint centre(image.width() / 2, image.height() / 2);
      QCOMPARE(image.pixelColor(centre), on ? QColor(Qt::red) : face);
      // From outline to outline (the dark pixels) on the middle row and the middle column.
      const auto dark = [&image](int x, int y) { return image.pixelColor(x, y).value() < 128; };
      QList<int> across, down;
      for (int x = 0; x < image.width(); ++x)
        if (dark(x, centre.y())) across << x;
      for (int y = 0; y < image.height(); ++y)
        if (dark(centre.x(), y)) down << y;
      QVERIFY(!across.isEmpty() && !down.isEmpty());
      QCOMPARE(across.last() - across.first() + 1, TLamp::kDiameter);
      QCOMPARE(down.last() - down.first() + 1, TLamp::kDiameter);
    }
  }
};

QTEST_MAIN(TInterruptPanelTest)
#include "interrupt_panel_test.moc"

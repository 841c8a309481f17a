// The I/O port panel in a run: OUTPUT shows GR0 from its most significant bit and ignores
// clicks; INPUT shows the port's number and the bits it had last, and hands back what the user
// set when the panel closes by OK or by its close command; the run goes on afterwards.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QtTest>
#include <functional>

#include "program_session.h"
#include "run_fixture.h"
#include "ui/formmain.h"
#include "ui/formport.h"
#include "ui/help_viewer.h"
#include "ui/lamp.h"
#include "ui/placement.h"
#include "ui/qt_prompts.h"

using program_session::Modal;
using program_session::When;

namespace {

// The scripted prompts with the real port panel.
class TPortPanelPrompts : public TScriptedPrompts {
 public:
  TPortPanelPrompts(const TUiContext& context, TWindowLinks& links) : real_(context) {
    real_.SetWindowLinks(&links);
  }
  TPortBits PortInput(int portNumber, const TPortBits& bits) override {
    return real_.PortInput(portNumber, bits);
  }
  void PortOutput(int portNumber, const TPortBits& bits) override {
    real_.PortOutput(portNumber, bits);
  }

 private:
  TQtPrompts real_;
};

// What the user does with each port panel that opens, one after another.
using TAnswer = std::function<void(TForm_IOPort&)>;

TForm_IOPort* OpenPanel() {
  TForm_IOPort* panel = Modal<TForm_IOPort>();
  return panel && panel->isVisible() ? panel : nullptr;
}

void AnswerPanels(QObject* context, std::vector<TAnswer> answers, int& answered) {
  if (answers.empty()) return;
  When(
      context, [] { return OpenPanel() != nullptr; },
      [context, answers, &answered]() mutable {
        TAnswer answer = answers.front();
        answers.erase(answers.begin());
        TForm_IOPort& panel = *OpenPanel();
        answer(panel);
        ++answered;
        // An answer that failed half-way must not keep the run waiting.
        if (OpenPanel() == &panel) panel.done(QDialog::Rejected);
        AnswerPanels(context, answers, answered);
      });
}

// The lamps as four hexadecimal digits of the 16 data bits and the parity bit.
QString LampText(const TForm_IOPort& panel) {
  int word = 0;
  for (int bit = 0; bit < kParityBit; ++bit)
    if (panel.Lamp(bit)->IsOn()) word |= 0x8000 >> bit;
  return QStringLiteral("%1:%2")
      .arg(word, 4, 16, QLatin1Char('0'))
      .toUpper()
      .arg(panel.Lamp(kParityBit)->IsOn() ? 1 : 0);
}

constexpr const char* kProgram =
    "PORT     START\r\n"
    "         LD      GR0,VALUE\r\n"
    "         OUTPUT  201\r\n"
    "         INPUT   200\r\n"
    "         ST      GR0,8192\r\n"  // 0x2000
    "         INPUT   200\r\n"
    "         ST      GR0,8193\r\n"
    "         EXIT\r\n"
    "VALUE    DC      #8001\r\n"
    "         END\r\n";

}  // namespace

class TPortPanelTest : public QObject {
  Q_OBJECT
 private:
  std::unique_ptr<TRunFixture> f_;
  std::unique_ptr<TPortPanelPrompts> prompts_;
  TForm_Main* main_ = nullptr;  // the fixture deletes it with the other windows

  TCometMachine& Machine() { return f_->manager->Machine(); }

 private slots:
  void init() {
    f_ = std::make_unique<TRunFixture>();
    prompts_ = std::make_unique<TPortPanelPrompts>(*f_->context, f_->manager->Links());
    f_->SetManagerPrompts(prompts_.get());
    f_->manager->SetExtendedMode(true);
    f_->manager->SetStartAddress(0x1000);
    main_ = f_->NewMainWindow(1024);
    main_->show();
  }
  void cleanup() {
    f_->SetManagerPrompts(&f_->prompts);
    prompts_.reset();
    f_.reset();
  }

  void RunExchangesTheBitsThroughThePanel() {
    QVERIFY(f_->Assemble("PORT.CAS", kProgram));
    prompts_->asked.clear();
    QObject context;
    int answered = 0;
    TWindowLinks& links = f_->manager->Links();
    std::vector<TAnswer> answers;
    // OUTPUT 201 with GR0 = 8001: lamp 0 and lamp F, parity off; the lamps ignore clicks.
    answers.push_back([&](TForm_IOPort& panel) {
      QCOMPARE(links.PortPanel(), &panel);
      QCOMPARE(panel.windowTitle(), QStringLiteral("I/O Port"));
      QCOMPARE(panel.PortGroup()->title(), QStringLiteral("I/O Port"));
      QCOMPARE(panel.PortGroup()->objectName(), QStringLiteral("GroupBox_IOPort"));
      QCOMPARE(panel.PortGroup()->toolTip(), QStringLiteral("COMET 計算機の I/O Port です。"));
      QCOMPARE(panel.AddressLabel()->objectName(), QStringLiteral("Label_Address"));
      QCOMPARE(panel.AddressLabel()->text(), QStringLiteral("201"));
      QCOMPARE(panel.findChild<TLamp*>("Shape_PortPB"), panel.Lamp(kParityBit));
      QCOMPARE(panel.findChild<TLamp*>("Shape_Port15"), panel.Lamp(15));
      QCOMPARE(LampText(panel), QStringLiteral("8001:0"));
      QVERIFY(!panel.PortGroup()->isEnabled());
      QTest::mouseClick(panel.Lamp(3), Qt::LeftButton);
      QTest::mouseClick(panel.Lamp(kParityBit), Qt::LeftButton);
      QCOMPARE(LampText(panel), QStringLiteral("8001:0"));
      QTest::mouseClick(panel.findChild<QPushButton*>("BitBtn_OK"), Qt::LeftButton);
    });
    // INPUT 200 starts from the bits OUTPUT left; the user adds bit E and the parity bit and
    // presses OK.
    answers.push_back([&](TForm_IOPort& panel) {
      QCOMPARE(panel.AddressLabel()->text(), QStringLiteral("200"));
      QCOMPARE(LampText(panel), QStringLiteral("8001:0"));
      QVERIFY(panel.PortGroup()->isEnabled());
      QTest::mouseClick(panel.Lamp(14), Qt::LeftButton);
      QTest::mouseClick(panel.Lamp(kParityBit), Qt::LeftButton);
      QCOMPARE(LampText(panel), QStringLiteral("8003:1"));
      QTest::mouseClick(panel.findChild<QPushButton*>("BitBtn_OK"), Qt::LeftButton);
    });
    // The next INPUT shows them; the user puts bit 0 out by the keyboard and closes the panel
    // with its close command, which hands the lamps back too. The parity bit no longer fits:
    // the machine traps, the system area's handler reports it and returns.
    answers.push_back([&](TForm_IOPort& panel) {
      QCOMPARE(LampText(panel), QStringLiteral("8003:1"));
      panel.Lamp(0)->setFocus();
      QTest::keyClick(panel.Lamp(0), Qt::Key_Space);
      QCOMPARE(LampText(panel), QStringLiteral("0003:1"));
      panel.close();
    });
    AnswerPanels(&context, answers, answered);
    f_->manager->RunCommand(TRunState::rsRun);

    QCOMPARE(answered, 3);
    QCOMPARE(links.PortPanel(), nullptr);
    QCOMPARE(Machine().ReadWord(0x2000), 0x8003);
    QCOMPARE(Machine().ReadWord(0x2001), 0x0003);
    QVERIFY(f_->windows.OutputWindow());
    QCOMPARE(f_->windows.OutputWindow()->Lines(), QStringList{"内部エラーが発生しました"});
    // The run went on to its end after every panel.
    QCOMPARE(prompts_->asked,
             std::vector<std::string>{"information: COMET計算機の実行を終了しました。"});
    QCOMPARE(f_->manager->GetRunState(), TRunState::rsReady);
    QCOMPARE(Machine().PortNumber(), 200);
  }

  // The frame's right edge two steps of frame height + caption height in from the screen's
  // right edge, its bottom edge three steps up from the bottom; help.
  void SitsNearTheBottomRightCornerWithItsHelp() {
    QVERIFY(f_->Assemble("PORT.CAS", "P START\r\n INPUT 7\r\n EXIT\r\n END\r\n"));
    QObject context;
    int answered = 0;
    QRect frame, screen;
    int step = 0;
    QString shown;
    THelpViewer* help = main_->Help();
    QVERIFY(help->ShowTopic(TForm_IOPort::kHelpButtonTopic));
    const QString buttonTopic = help->CurrentTitle();
    help->ShowContents();
    QString helpShown;
    AnswerPanels(&context, {[&](TForm_IOPort& panel) {
      QVERIFY(QTest::qWaitForWindowExposed(&panel));
      const TWindowMetrics m = SystemWindowMetrics(&panel);
      step = m.frameHeight + m.captionHeight;
      screen = panel.screen()->availableGeometry();
      frame = panel.frameGeometry();
      shown = panel.AddressLabel()->text();
      QCOMPARE(HelpContextOf(panel.Lamp(0)), TForm_IOPort::kHelpContext);
      QTest::mouseClick(panel.findChild<QPushButton*>("BitBtn_Help"), Qt::LeftButton);
      helpShown = help->CurrentTitle();
      QVERIFY(panel.isVisible());  // help leaves the panel open
      panel.accept();
    }},
                 answered);
    f_->manager->RunCommand(TRunState::rsRun);
    QCOMPARE(answered, 1);
    QCOMPARE(shown, QStringLiteral("7"));
    QCOMPARE(helpShown, buttonTopic);
    QVERIFY(frame.isValid());
    QCOMPARE(frame.x() + frame.width(), screen.x() + screen.width() - 2 * step);
    QCOMPARE(frame.y() + frame.height(), screen.y() + screen.height() - 3 * step);
  }
};

QTEST_MAIN(TPortPanelTest)
#include "port_panel_test.moc"

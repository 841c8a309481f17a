// Sessions with the extended machine in the whole program. examples/tick.cas, whose handler
// for interrupt line 3 prints "tick N", runs in the IDE; the interrupt panel, opened by its speed
// button, raises line 3 while the run is paused and twice more while it runs, and the program
// ends after the third tick. And the program ends while INPUT waits in the port panel.
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>

#include "program_session.h"
#include "ui/cometout.h"
#include "ui/form_int.h"
#include "ui/formport.h"
#include "ui/formview.h"
#include "ui/lamp.h"
#include "ui/speedbar.h"

using namespace program_session;

namespace {

using C = TMainCommand;

template <class T>
T* TopLevel() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* found = qobject_cast<T*>(window)) return found;
  return nullptr;
}

int OutputLines() {
  const TForm_VMOut* output = TopLevel<TForm_VMOut>();
  return output ? output->LineCount() : 0;
}

// A settings file in extended mode and a copy of the example; the copy's path, empty when the
// example cannot be read.
QString ExtendedExample(const TProgramSession& session, const QString& name) {
  session.Write("kobune.ini", "[Option]\r\nExtendedMode=1\r\n");
  QFile example(QStringLiteral(TSUMIKI_EXAMPLES "/") + name);
  if (!example.open(QIODevice::ReadOnly)) return QString();
  return session.Write(name, example.readAll());
}

// Answers the next message box with its default button, after noting its text.
void AnswerMessage(QObject* context, QStringList& messages) {
  When(
      context, [] { return Modal<QMessageBox>() != nullptr; },
      [&messages] {
        QMessageBox* box = Modal<QMessageBox>();
        messages << box->text();
        box->defaultButton()->click();
      });
}

}  // namespace

class TExtendedSessionTest : public QObject {
  Q_OBJECT
 private slots:
  void TickHandlerRunsForEveryClick() {
    TProgramSession session;
    QVERIFY(session.IsValid());
    const QString source = ExtendedExample(session, "tick.cas");
    QVERIFY(!source.isEmpty());

    QStringList messages;
    QStringList pausedMode;
    QStringList output;
    bool lampOutAfterEachTick = true;
    const TProgramRun run = session.Run({source}, [&](QObject* context, TForm_Main& main) {
      QToolButton* button = main.SpeedBar()->Button("WINDOW_INT");
      QVERIFY(button->isEnabled());
      QTest::mouseClick(button, Qt::LeftButton);
      TForm_Int* panel = TopLevel<TForm_Int>();
      QVERIFY(panel);
      QVERIFY(panel->isVisible());
      QVERIFY(panel->RequestGroup()->isEnabled());
      TLamp* lamp3 = panel->RequestLamp(3);

      AnswerMessage(context, messages);
      main.Execute(C::RunAssemble);

      // The program waits for its interrupts: pause it once it runs.
      When(
          context, [&main] { return main.ElapsedTimer()->isActive(); },
          [&main] { main.Execute(C::RunPause); });
      main.Execute(C::RunRun);
      pausedMode << TopLevel<TForm_CodeView>()->RunModeText();
      QCOMPARE(OutputLines(), 0);
      QTest::mouseClick(lamp3, Qt::LeftButton);

      // Run again: the handler prints the first tick; the next clicks come while it runs.
      const auto clickAfter = [&, context](int ticks) {
        When(
            context, [ticks] { return OutputLines() == ticks; },
            [&, lamp3] {
              lampOutAfterEachTick = lampOutAfterEachTick && !lamp3->IsOn();
              QTest::mouseClick(lamp3, Qt::LeftButton);
            });
      };
      clickAfter(1);
      clickAfter(2);
      AnswerMessage(context, messages);
      main.Execute(C::RunRun);
      output = TopLevel<TForm_VMOut>()->Lines();
      pausedMode << TopLevel<TForm_CodeView>()->RunModeText();
      QVERIFY(!lamp3->IsOn());
      main.close();
    });
    QVERIFY2(!run.hung, "the program went on waiting for its interrupts");
    QCOMPARE(run.result, 0);
    QCOMPARE(messages,
             (QStringList{"アセンブルが終了しました。", "COMET計算機の実行を終了しました。"}));
    QCOMPARE(pausedMode, (QStringList{"一時停止", "実行可能"}));
    QCOMPARE(output, (QStringList{"tick 1", "tick 2", "tick 3"}));
    QVERIFY(lampOutAfterEachTick);
  }

  // While the modal port panel is open the main window takes no input: the end comes from the
  // program itself closing the main window, and INPUT's run ends with it.
  void EndsWhileThePortPanelWaits() {
    TProgramSession session;
    QVERIFY(session.IsValid());
    const QString source = ExtendedExample(session, "port.cas");
    QVERIFY(!source.isEmpty());

    QStringList messages;
    QString address;
    const TProgramRun run = session.Run({source}, [&](QObject* context, TForm_Main& main) {
      AnswerMessage(context, messages);
      main.Execute(C::RunAssemble);
      When(
          context, [] { return Modal<TForm_IOPort>() != nullptr; },
          [&main, &address] {
            address = Modal<TForm_IOPort>()->AddressLabel()->text();
            main.close();
          });
      main.Execute(C::RunRun);
    });
    QVERIFY2(!run.hung, "the program went on after the end was asked for");
    QCOMPARE(run.result, 0);
    QCOMPARE(address, QStringLiteral("200"));
    QCOMPARE(messages, QStringList{"アセンブルが終了しました。"});
    QCOMPARE(QApplication::topLevelWidgets(), QWidgetList());
  }
};

QTEST_MAIN(TExtendedSessionTest)
#include "extended_session_test.moc"

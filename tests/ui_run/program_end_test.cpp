// The end of the program: from the File menu, the Exit button or the main window's close box,
// with each kind of window open and with a run in progress. The event loop must end, every
// window go, the settings be written back and the lock be released, so that the next start
// works.
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>

#include "program_session.h"
#include "ui/cometin.h"
#include "ui/form_opt.h"
#include "ui/main_menu.h"
#include "ui/single_instance.h"
#include "ui/speedbar.h"

using namespace program_session;

namespace {

using C = TMainCommand;

enum class TEndWay { Menu, ExitButton, CloseBox };

void AskForTheEnd(TForm_Main& main, TEndWay way) {
  switch (way) {
    case TEndWay::Menu: main.Menu()->Action(C::FileExit)->trigger(); break;
    case TEndWay::ExitButton:
      QTest::mouseClick(main.SpeedBar()->Button("EXIT"), Qt::LeftButton);
      break;
    case TEndWay::CloseBox: main.close(); break;
  }
}

// Assembles; the message that says so is answered as a user does.
void Assemble(QObject* context, TForm_Main& main) {
  When(
      context, [] { return Modal<QMessageBox>() != nullptr; },
      [] {
        QMessageBox* box = Modal<QMessageBox>();
        QCOMPARE(box->text(), QStringLiteral("アセンブルが終了しました。"));
        box->defaultButton()->click();
      });
  main.Execute(C::RunAssemble);
}

void WithCodeViewer(QObject* context, TForm_Main& main, TEndWay way) {
  Assemble(context, main);
  AskForTheEnd(main, way);
}

void WithInterruptPanel(QObject*, TForm_Main& main, TEndWay way) {
  main.Execute(C::ViewInterrupt);
  AskForTheEnd(main, way);
}

void WhilePaused(QObject* context, TForm_Main& main, TEndWay way) {
  Assemble(context, main);
  main.Execute(C::ViewOutput);
  main.Execute(C::ViewRegister);
  main.Execute(C::RunTrace);
  main.Execute(C::RunTrace);
  AskForTheEnd(main, way);
}

// The end comes while the run goes on (the elapsed-time display runs exactly then); the command
// that started the run comes back afterwards.
void During(QObject* context, TForm_Main& main, TEndWay way, C run) {
  Assemble(context, main);
  When(
      context, [&main] { return main.ElapsedTimer()->isActive(); },
      [&main, way] { AskForTheEnd(main, way); });
  main.Execute(run);
}

void DuringRun(QObject* context, TForm_Main& main, TEndWay way) {
  During(context, main, way, C::RunRun);
}

void DuringFastRun(QObject* context, TForm_Main& main, TEndWay way) {
  During(context, main, way, C::RunFast);
}

// While a modal dialog is open the main window takes no input, and Qt passes it no close from
// the window manager: the end then comes from the program itself closing the main window.
template <class TDialog>
void InModal(QObject* context, TForm_Main& main, C command) {
  When(
      context, [] { return Modal<TDialog>() != nullptr; }, [&main] { main.close(); });
  main.Execute(command);
}

void InInputDialog(QObject* context, TForm_Main& main, TEndWay) {
  Assemble(context, main);
  InModal<TForm_VMIn>(context, main, C::RunRun);
}

void InMessageBox(QObject* context, TForm_Main& main, TEndWay) {
  InModal<QMessageBox>(context, main, C::RunAssemble);
}

void InOptionsDialog(QObject* context, TForm_Main& main, TEndWay) {
  Assemble(context, main);
  InModal<TForm_Option>(context, main, C::ViewOption);
}

constexpr const char* kCount =
    "COUNT    START\r\n"
    "         LEA     GR1,1\r\n"
    "LOOP     OUT     TEXT,LEN\r\n"
    "         LEA     GR1,1,GR1\r\n"
    "         CPA     GR1,LIMIT\r\n"
    "         JMI     LOOP\r\n"
    "         EXIT\r\n"
    "LIMIT    DC      3\r\n"
    "TEXT     DC      'x'\r\n"
    "LEN      DC      1\r\n"
    "         END\r\n";
constexpr const char* kForever =
    "SPIN     START\r\n"
    "AGAIN    JMP     AGAIN\r\n"
    "         END\r\n";
constexpr const char* kRead =
    "READ     START\r\n"
    "         IN      BUF,LEN\r\n"
    "         EXIT\r\n"
    "BUF      DS      80\r\n"
    "LEN      DS      1\r\n"
    "         END\r\n";

// What is open, or running, when the end is asked for.
struct TEndCase {
  const char* name;
  const char* source;
  void (*Drive)(QObject* context, TForm_Main& main, TEndWay way);
  bool modal;            // only the program itself can close the main window then
  QStringList sections;  // placements written besides the main window's and the editor's
};

const TEndCase kCases[] = {
    {"code viewer", kCount, WithCodeViewer, false, {"TForm_CodeView"}},
    {"paused, output and register windows",
     kCount,
     WhilePaused,
     false,
     {"TForm_CodeView", "TForm_VMOut", "TForm_VMRegister"}},
    {"interrupt panel", kCount, WithInterruptPanel, false, {}},
    {"running for ever", kForever, DuringRun, false, {"TForm_CodeView"}},
    {"fast run for ever", kForever, DuringFastRun, false, {"TForm_CodeView"}},
    {"waiting in the input dialog", kRead, InInputDialog, true, {"TForm_CodeView"}},
    {"message box", kCount, InMessageBox, true, {"TForm_CodeView"}},
    {"options dialog", kCount, InOptionsDialog, true, {"TForm_CodeView"}},
};

}  // namespace

Q_DECLARE_METATYPE(TEndWay)

class TProgramEndTest : public QObject {
  Q_OBJECT
 private slots:
  void endsWithEveryWindowGone_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<TEndWay>("way");
    const std::pair<const char*, TEndWay> ways[] = {{"menu", TEndWay::Menu},
                                                    {"exit button", TEndWay::ExitButton},
                                                    {"close box", TEndWay::CloseBox}};
    for (int i = 0; i < int(std::size(kCases)); ++i) {
      for (const auto& [wayName, way] : ways) {
        if (kCases[i].modal && way != TEndWay::CloseBox) continue;
        QTest::addRow("%s, %s", kCases[i].name, wayName) << i << way;
      }
    }
  }

  void endsWithEveryWindowGone() {
    QFETCH(int, index);
    QFETCH(TEndWay, way);
    const TEndCase& test = kCases[index];
    TProgramSession session;
    QVERIFY(session.IsValid());
    const QString source = session.Write("PROGRAM.CAS", test.source);

    const TProgramRun run = session.Run({source}, [&](QObject* context, TForm_Main& main) {
      QVERIFY(!TSingleInstance().Acquire());  // this instance holds the lock
      test.Drive(context, main, way);
    });
    QVERIFY2(!run.hung, "the program went on after the end was asked for");
    QCOMPARE(run.result, 0);
    QCOMPARE(QApplication::topLevelWidgets(), QWidgetList());

    const QByteArray ini = session.Ini();
    QStringList sections = {"Option", "MemoryViewer", "TForm_Main", "TForm_CodeEdit"};
    sections += test.sections;
    for (const QString& section : sections)
      QVERIFY2(ini.contains("[" + section.toLatin1() + "]"), qPrintable(section));
    QVERIFY(TSingleInstance().Acquire());  // the next start finds the lock free
  }
};

QTEST_MAIN(TProgramEndTest)
#include "program_end_test.moc"

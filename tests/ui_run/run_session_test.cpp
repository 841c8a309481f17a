// A student's session over the main window: open an example, trace it, run it to the end, stop
// at a breakpoint, and a fast run that closes the register window and brings it back.
#include <QApplication>
#include <QFile>
#include <QTableView>
#include <QTimer>
#include <QtTest>
#include <optional>

#include "run_fixture.h"
#include "ui/cometout.h"
#include "ui/formmain.h"
#include "ui/formview.h"
#include "ui/formview_model.h"
#include "ui/qt_event_pump.h"
#include "ui/register.h"

class TRunSessionTest : public QObject {
  Q_OBJECT
 private:
  std::unique_ptr<TRunFixture> f_;
  TForm_Main* main_ = nullptr;

  TForm_CodeView* Viewer() const { return f_->windows.CodeViewer(); }
  TForm_VMRegister* Registers() const { return f_->windows.RegisterWindow(); }
  TForm_VMOut* Output() const { return f_->windows.OutputWindow(); }
  int RowOf(const QString& operation) const {
    const TCodeViewModel& model = Viewer()->Model();
    for (int row = 1; row <= model.ListingRows(); ++row)
      if (model.Text(row, 5) == operation) return row;
    return 0;
  }
  void Press(Qt::Key key) { QTest::keyClick(main_, key); }

 private slots:
  void init() {
    f_ = std::make_unique<TRunFixture>();
    main_ = f_->NewMainWindow(1280);
    main_->show();
    main_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main_));
    QFile example(QStringLiteral(TSUMIKI_EXAMPLES "/count.cas"));
    QVERIFY(example.open(QIODevice::ReadOnly));
    f_->manager->SourceFileOpened(f_->Write("count.cas", example.readAll()).toStdString());
  }
  void cleanup() { f_.reset(); }

  void TraceRunAndBreakpoint() {
    main_->Execute(TMainCommand::ViewRegister);
    QVERIFY(Registers());
    // The run commands wait for the first assembly.
    QTest::keyClick(main_, Qt::Key_F9, Qt::ControlModifier);
    QCOMPARE(f_->prompts.asked,
             std::vector<std::string>{"information: アセンブルが終了しました。"});
    for (int i = 0; i < 3; ++i) Press(Qt::Key_F7);
    QCOMPARE(f_->manager->GetRunState(), TRunState::rsPaused);
    // LEA GR1,1; CALL PRTNUM; PUSH 0,GR1: the next line is PUSH 0,GR2.
    TForm_CodeView* viewer = Viewer();
    QVERIFY(viewer);
    QCOMPARE(viewer->RunModeText(), "一時停止");
    const int marked = viewer->CursorLine();
    QCOMPARE(viewer->Model().Text(marked, 4), "");
    QCOMPARE(viewer->Model().Text(marked, 5), "PUSH");
    QCOMPARE(viewer->Model().Text(marked, 6), "0,GR2");
    QCOMPARE(Registers()->ValueText(1), "0001");
    QCOMPARE(Registers()->ValueText(4), "FFFE");  // a return address and GR1 on the stack
    QCOMPARE(Registers()->ValueText(5), viewer->Model().Text(marked, 2));
    QCOMPARE(Registers()->ValueText(6).size(), 3);

    f_->prompts.asked.clear();
    Press(Qt::Key_F8);
    QVERIFY(Output());
    QCOMPARE(Output()->Lines(), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    QCOMPARE(f_->prompts.asked,
             std::vector<std::string>{"information: COMET計算機の実行を終了しました。"});
    QCOMPARE(f_->manager->GetRunState(), TRunState::rsReady);
    QCOMPARE(viewer->RunModeText(), "実行可能");
    QCOMPARE(Registers()->ValueText(5), "0000");

    // A breakpoint on the OUT line stops Run before that OUT.
    const int outRow = RowOf("OUT");
    QVERIFY(outRow > 0);
    viewer->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(viewer));
    QTableView* grid = viewer->Grid();
    grid->scrollTo(grid->model()->index(outRow - 1, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(outRow - 1, 5)).center());
    QCOMPARE(viewer->CursorLine(), outRow);
    QTest::keyClick(grid, Qt::Key_F3);
    QVERIFY(viewer->BreakpointFlag(outRow));
    Press(Qt::Key_F8);
    QCOMPARE(f_->manager->GetRunState(), TRunState::rsPaused);
    QCOMPARE(viewer->CursorLine(), outRow);
    QCOMPARE(Output()->LineCount(), 10);

    // Fast run closes the register window; it comes back, new, when the breakpoint stops it.
    const TForm_VMRegister* before = Registers();
    Press(Qt::Key_F9);
    QCOMPARE(f_->manager->GetRunState(), TRunState::rsPaused);
    QCOMPARE(Output()->LineCount(), 11);
    QVERIFY(Registers());
    QVERIFY(Registers() != before);
    QCOMPARE(Registers()->ValueText(5), viewer->Model().Text(outRow, 2));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(Registers());  // the old window's end leaves the new link alone

    Press(Qt::Key_F4);
    QCOMPARE(f_->manager->GetRunState(), TRunState::rsReady);

    // At the end of the program the user has closed the register window; the code viewer's end
    // resets the run state, which must not bring a register window back.
    f_->manager->SetShuttingDown(true);
    delete Registers();
    delete Viewer();
    QCOMPARE(f_->manager->Links().RegisterWindow(), nullptr);
  }

  // Going back to a breakpoint keeps the windows answering: F5 pressed on the way pauses it
  // where it has come to.
  void F5PausesTheWayBack() {
    f_->manager->SourceFileOpened(f_->Write("back.cas",
                                            "BACK     START\r\n"
                                            "         LEA     GR1,0\r\n"
                                            "LOOP     LEA     GR1,1,GR1\r\n"
                                            "         CPA     GR1,MAX\r\n"
                                            "         JNZ     LOOP\r\n"
                                            "         EXIT\r\n"
                                            "MAX      DC      3000\r\n"
                                            "         END\r\n")
                                      .toStdString());
    QTest::keyClick(main_, Qt::Key_F9, Qt::ControlModifier);
    Press(Qt::Key_F9);
    QCOMPARE(f_->manager->GetRunState(), TRunState::rsReady);
    const std::uint64_t history = f_->manager->Journal().Entries();
    QVERIFY(history > 9000);
    // On the way the wait cursor shows; it goes with the end.
    std::optional<Qt::CursorShape> cursor;
    QTimer::singleShot(0, main_, [this, &cursor] {
      if (const QCursor* shown = QApplication::overrideCursor()) cursor = shown->shape();
      Press(Qt::Key_F5);
    });
    QTest::keyClick(main_, Qt::Key_F8, Qt::ShiftModifier);
    QCOMPARE(cursor, std::optional(Qt::WaitCursor));
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QCOMPARE(f_->manager->GetRunState(), TRunState::rsPaused);
    const std::uint64_t left = f_->manager->Journal().Entries();
    QVERIFY2(left > 0 && left < history - 1, QByteArray::number(qulonglong(left)));
    QCOMPARE(Viewer()->CursorLine(), f_->manager->NextInstructionLine());
    QCOMPARE(Viewer()->RunModeText(), "一時停止");
  }

  void ViewCommandsOpenTheWindows() {
    main_->Execute(TMainCommand::ViewCodeView);
    QVERIFY(Viewer());
    Viewer()->showMinimized();
    main_->Execute(TMainCommand::ViewCodeView);
    QVERIFY(!Viewer()->isMinimized());
    main_->Execute(TMainCommand::ViewOutput);
    QVERIFY(Output());
    QCOMPARE(Output()->LineCount(), 0);
  }
};

QTEST_MAIN(TRunSessionTest)
#include "run_session_test.moc"

// The result window of the open source's cases, and a failed case prepared in the windows.
#include "ui/test_results.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QThreadPool>
#include <QtTest>

#include "run_fixture.h"
#include "ui/cometout.h"
#include "ui/formview.h"
#include "ui/interface_language.h"

namespace {

// Reads a line and writes it back after "Hello ".
const QByteArray kGreet =
    "GREET START\r\n IN NAME,NLEN\r\n LD GR1,NLEN\r\n ADD GR1,HLEN\r\n ST GR1,TLEN\r\n"
    " OUT HELLO,TLEN\r\n EXIT\r\nHELLO DC 'Hello '\r\nNAME DS 80\r\nHLEN DC 6\r\n"
    "NLEN DS 1\r\nTLEN DS 1\r\n END\r\n";

const QByteArray kTests =
    "case taro\n< Taro\n> Taro\n> Hello Taro\n"
    "case wrong\n< Jo\n> Jo\n> Hello Joe\n"
    "case register\n< Jo\n> Jo\n> Hello Jo\nregister GR1=99\n"
    "case endless\nmax-steps 3\n"
    "case memory\n< Jo\n> Jo\n> Hello Jo\nmemory TLEN=99\n";

}  // namespace

class TTestResultsTest : public QObject {
  Q_OBJECT
 private:
  std::unique_ptr<TRunFixture> f_;
  std::unique_ptr<QWidget> main_;

  // The command, and the wait for its cases, which run on another thread.
  bool RunCases() const {
    RunTestCasesCommand(MainWindowFaces(*f_->manager).TestCases(), f_->prompts, main_.get());
    return QTest::qWaitFor([this] { return !TestCasesRunning(main_.get()); }, 120000);
  }

  TForm_TestResults* Results() const {
    return main_->findChild<TForm_TestResults*>(TForm_TestResults::kObjectName);
  }
  QStringList Row(int row) const {
    QStringList texts;
    QTableWidget* table = Results()->Table();
    for (int column = 0; column < table->columnCount(); ++column)
      texts << table->item(row, column)->text();
    return texts;
  }
  void DoubleClick(int row) const {
    QTableWidget* table = Results()->Table();
    const QRect cell = table->visualItemRect(table->item(row, 0));
    // A double click as the platform delivers it: the first click, then the second one.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
  }

 private slots:
  void init() {
    f_ = std::make_unique<TRunFixture>();
    main_ = std::make_unique<QWidget>();
    f_->Write("greet.tests", kTests);
    QVERIFY(f_->Assemble("greet.cas", kGreet));
    f_->prompts.asked.clear();
  }
  void cleanup() {
    main_.reset();
    f_.reset();
  }

  void showsOneRowPerCaseWithTheFirstDifference() {
    QVERIFY(RunCases());
    TForm_TestResults* results = Results();
    QVERIFY(results);
    QVERIFY(results->isVisible());
    QCOMPARE(results->windowTitle(), QStringLiteral("テスト結果 - greet.tests"));
    QCOMPARE(results->Summary()->text(), QStringLiteral("5 件中 1 件合格"));
    QCOMPARE(results->Table()->rowCount(), 5);
    QCOMPARE(Row(0), (QStringList{"taro", "合格", "", "", ""}));
    QCOMPARE(Row(1), (QStringList{"wrong", "不合格", "出力 2行目", "Hello Joe", "Hello Jo"}));
    QCOMPARE(Row(2), (QStringList{"register", "不合格", "GR1", "#0063", "#0008"}));
    QCOMPARE(Row(3), (QStringList{"endless", "ステップ数の上限", "停止", "EXIT で終了",
                                  "ステップ数の上限"}));
    QCOMPARE(Row(4), (QStringList{"memory", "不合格", "TLEN (#0068番地)", "#0063", "#0008"}));
    // Nothing of the student's windows moved: no output window, the program still ready.
    QVERIFY(!f_->windows.OutputWindow());
    QCOMPARE(f_->manager->GetRunState(), TRunState::rsReady);
    QCOMPARE(f_->prompts.asked, std::vector<std::string>{});

    // Running again reuses the window.
    QVERIFY(RunCases());
    QCOMPARE(main_->findChildren<TForm_TestResults*>().size(), 1);
  }

  // The double click makes the case ready at the first instruction, with the breakpoints of the
  // unchanged source; traces, runs and a step back then meet the case's input, and the end of
  // the run tells its verdict.
  void doubleClickPreparesAFailedCaseForTheRunCommands() {
    TAppManager& manager = *f_->manager;
    // A run of the user's own leaves its output and memory behind.
    f_->prompts.inputLines = {"Taro"};
    manager.RunCommand(TRunState::rsRun);
    TForm_CodeView* viewer = f_->windows.CodeViewer();
    QVERIFY(viewer);
    manager.Links().SetActiveWindow(viewer);  // the status shows in its panel
    manager.SetBreakpoint(6, true);           // OUT HELLO,TLEN
    QVERIFY(RunCases());
    QVERIFY(QTest::qWaitForWindowExposed(Results()));
    f_->prompts.asked.clear();
    f_->prompts.inputLines = {"typed"};

    DoubleClick(0);  // a case that passed is not prepared
    QVERIFY(!manager.CasePrepared());
    DoubleClick(1);
    // Nothing was assembled or run: no message, the breakpoint stays, the output is empty.
    QCOMPARE(f_->prompts.asked, std::vector<std::string>{});
    QCOMPARE(manager.GetRunState(), TRunState::rsReady);
    QCOMPARE(manager.Machine().GetPC(), TWord{0});
    QCOMPARE(viewer->CursorLine(), 2);
    QVERIFY(manager.IsBreakpoint(6));
    TForm_VMOut* output = f_->windows.OutputWindow();
    QCOMPARE(output->Lines(), QStringList{});
    QVERIFY(QString::fromStdString(viewer->StatusText()).startsWith("ケース wrong の入力で"));

    manager.RunCommand(TRunState::rsTrace);  // IN reads the case's line, not the dialog's
    QCOMPARE(output->Lines(), QStringList{"Jo"});
    manager.RunCommand(TRunState::rsRun);
    QCOMPARE(manager.LastRunResult().Reason, TStopReason::Breakpoint);
    QVERIFY(manager.StepBackCommand());
    manager.RunCommand(TRunState::rsTrace);
    manager.RunCommand(TRunState::rsRun);

    QCOMPARE(output->Lines(), (QStringList{"Jo", "Hello Jo"}));
    QCOMPARE(f_->prompts.asked,
             std::vector<std::string>{"information: COMET計算機の実行を終了しました。"});
    QCOMPARE(f_->prompts.inputLines, std::deque<std::string>{"typed"});
    QCOMPARE(
        QString::fromStdString(viewer->StatusText()),
        QStringLiteral("ケース wrong: 不合格 (出力 2行目 - 期待値 Hello Joe、実際の値 Hello Jo)"));
    QVERIFY(!manager.CasePrepared());
  }

  // A source that changed since the last assembly is assembled again, and its breakpoints go.
  void aChangedSourceIsAssembledFirst() {
    f_->manager->SetBreakpoint(6, true);
    QVERIFY(RunCases());
    QVERIFY(QTest::qWaitForWindowExposed(Results()));
    f_->Write("greet.cas", kGreet + "; the end\r\n");
    DoubleClick(2);
    QCOMPARE(f_->prompts.asked,
             std::vector<std::string>{"information: アセンブルが終了しました。"});
    QVERIFY(!f_->manager->IsBreakpoint(6));
    QCOMPARE(f_->manager->GetRunState(), TRunState::rsReady);
    QVERIFY(f_->manager->CasePrepared());
  }

  void theCasesRunWhileTheEnvironmentAnswers() {
    // A case that runs for a while: the command has returned long before it ends.
    f_->Write("greet.tests", "case spin\nmax-steps 30000000\n");
    QVERIFY(f_->Assemble("greet.cas", "SPIN START\r\nLOOP JMP LOOP\r\n END\r\n"));
    f_->prompts.asked.clear();
    bool finished = false;
    RunTestCasesCommand(MainWindowFaces(*f_->manager).TestCases(), f_->prompts, main_.get(),
                        [&finished] { finished = true; });
    QVERIFY(TestCasesRunning(main_.get()));
    QVERIFY(!Results());
    QVERIFY(QApplication::overrideCursor());
    // The command waits while its cases run.
    RunTestCasesCommand(MainWindowFaces(*f_->manager).TestCases(), f_->prompts, main_.get());
    QCOMPARE(main_->findChildren<QObject*>("TestCasesRunning").size(), 1);

    QVERIFY(QTest::qWaitFor([&finished] { return finished; }, 120000));
    QVERIFY(!TestCasesRunning(main_.get()));
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(Results());
    QCOMPARE(Row(0)[1], QStringLiteral("ステップ数の上限"));
    QCOMPARE(f_->prompts.asked, std::vector<std::string>{});

    // A main window that goes while its cases run takes their results with it.
    RunTestCasesCommand(MainWindowFaces(*f_->manager).TestCases(), f_->prompts, main_.get());
    QVERIFY(TestCasesRunning(main_.get()));
    main_.reset();
    QVERIFY(!QApplication::overrideCursor());
    main_ = std::make_unique<QWidget>();
  }

  void theMainWindowsEndStopsItsCases() {
    // Two cases that would run for hours: the window's end stops the first and starts no more,
    // so that nothing runs on once the program has let go of its lock.
    f_->Write("greet.tests", "max-steps 100000000000000\ncase spin\ncase again\n");
    QVERIFY(f_->Assemble("greet.cas", "SPIN START\r\nLOOP JMP LOOP\r\n END\r\n"));
    RunTestCasesCommand(MainWindowFaces(*f_->manager).TestCases(), f_->prompts, main_.get());
    QVERIFY(TestCasesRunning(main_.get()));
    QVERIFY(QTest::qWaitFor([] { return QThreadPool::globalInstance()->activeThreadCount() > 0; }));
    main_.reset();
    QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
    main_ = std::make_unique<QWidget>();
  }

  void aFaultyTestFileIsTold() {
    f_->Write("greet.tests", "case a\nregister GR1\n");
    QVERIFY(RunCases());
    QVERIFY(!Results());
    QCOMPARE(f_->prompts.asked.size(), std::size_t{1});
    QVERIFY(QString::fromStdString(f_->prompts.asked[0])
                .startsWith(QStringLiteral("information: テストファイル ")));
    QVERIFY(QString::fromStdString(f_->prompts.asked[0]).contains(QStringLiteral("の2行10桁目")));
  }

  // The last case: the English interface, put back to Japanese however it ends.
  void englishVerdictsPlacesAndSummary() {
    QVERIFY(InstallInterfaceLanguage(TInterfaceLanguage::English));
    const auto japanese =
        qScopeGuard([] { InstallInterfaceLanguage(TInterfaceLanguage::Japanese); });
    QVERIFY(RunCases());
    TForm_TestResults* results = Results();
    QVERIFY(results);
    QCOMPARE(results->windowTitle(), QStringLiteral("Test Results - greet.tests"));
    QCOMPARE(results->Summary()->text(), QStringLiteral("1 of 5 passed"));
    QStringList headers;
    for (int column = 0; column < results->Table()->columnCount(); ++column)
      headers << results->Table()->horizontalHeaderItem(column)->text();
    QCOMPARE(headers, (QStringList{"Case", "Result", "Difference", "Expected", "Actual"}));
    QCOMPARE(Row(0), (QStringList{"taro", "Passed", "", "", ""}));
    QCOMPARE(Row(1), (QStringList{"wrong", "Failed", "Output line 2", "Hello Joe", "Hello Jo"}));
    QCOMPARE(Row(3), (QStringList{"endless", "Step limit", "Stop", "Ended by EXIT", "Step limit"}));
    QCOMPARE(Row(4), (QStringList{"memory", "Failed", "TLEN (Address #0068)", "#0063", "#0008"}));

    // What the status tells of a prepared case.
    TForm_CodeView* viewer = f_->windows.CodeViewer();
    f_->manager->Links().SetActiveWindow(viewer);
    QVERIFY(QTest::qWaitForWindowExposed(results));
    DoubleClick(1);
    QCOMPARE(QString::fromStdString(viewer->StatusText()),
             QStringLiteral("Ready to run with the input of case wrong: go on with Trace (F7) or "
                            "Run (F8)"));
    f_->manager->RunCommand(TRunState::rsRun);
    QCOMPARE(
        QString::fromStdString(viewer->StatusText()),
        QStringLiteral("Case wrong: Failed (Output line 2 - expected Hello Joe, actual Hello Jo)"));
  }
};

QTEST_MAIN(TTestResultsTest)
#include "test_results_test.moc"

// The result window of the open source's cases, and a failed case replayed in the windows.
#include "ui/test_results.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QtTest>

#include "run_fixture.h"
#include "ui/cometout.h"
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
    RunTestCasesCommand(*f_->manager, f_->prompts, main_.get());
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

  void doubleClickRunsAFailedCaseInTheWindows() {
    QVERIFY(RunCases());
    QVERIFY(QTest::qWaitForWindowExposed(Results()));
    DoubleClick(0);  // a case that passed does not run
    QVERIFY(!f_->windows.OutputWindow());
    DoubleClick(1);
    TForm_VMOut* output = f_->windows.OutputWindow();
    QVERIFY(output);
    QCOMPARE(output->Lines(), (QStringList{"Jo", "Hello Jo"}));
    QCOMPARE(f_->manager->GetRunState(), TRunState::rsReady);  // ended and reset
    // The input came from the case, not from the dialog.
    // The replay assembles as the Assemble command does, then runs to the end.
    QCOMPARE(f_->prompts.asked,
             (std::vector<std::string>{"information: アセンブルが終了しました。",
                                       "information: COMET計算機の実行を終了しました。"}));
  }

  void theCasesRunWhileTheEnvironmentAnswers() {
    // A case that runs for a while: the command has returned long before it ends.
    f_->Write("greet.tests", "case spin\nmax-steps 30000000\n");
    QVERIFY(f_->Assemble("greet.cas", "SPIN START\r\nLOOP JMP LOOP\r\n END\r\n"));
    f_->prompts.asked.clear();
    bool finished = false;
    RunTestCasesCommand(*f_->manager, f_->prompts, main_.get(), [&finished] { finished = true; });
    QVERIFY(TestCasesRunning(main_.get()));
    QVERIFY(!Results());
    QVERIFY(QApplication::overrideCursor());
    // The command waits while its cases run.
    RunTestCasesCommand(*f_->manager, f_->prompts, main_.get());
    QCOMPARE(main_->findChildren<QObject*>("TestCasesRunning").size(), 1);

    QVERIFY(QTest::qWaitFor([&finished] { return finished; }, 120000));
    QVERIFY(!TestCasesRunning(main_.get()));
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(Results());
    QCOMPARE(Row(0)[1], QStringLiteral("ステップ数の上限"));
    QCOMPARE(f_->prompts.asked, std::vector<std::string>{});

    // A main window that goes while its cases run takes their results with it.
    RunTestCasesCommand(*f_->manager, f_->prompts, main_.get());
    QVERIFY(TestCasesRunning(main_.get()));
    main_.reset();
    QVERIFY(!QApplication::overrideCursor());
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
  }
};

QTEST_MAIN(TTestResultsTest)
#include "test_results_test.moc"

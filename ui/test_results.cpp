/*
 * Runs the test cases of an exercise on a worker thread and shows their results in a table.
 * RunTestCasesCommand plans the suite and starts a TCaseBatch; when that finishes, its handler, in
 * the main window's thread, records the progress and passes the suite to the one results window,
 * made on first use. A double click on a case that did not pass leads to Replay, which prepares
 * that case for a run in the code viewer. The batch and the results window are children of the
 * main window and are found again by object name.
 */
#include "ui/test_results.h"

#include <QApplication>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <atomic>
#include <filesystem>

#include "app/case_commands.h"
#include "app/prompts.h"
#include "app/source_document.h"
#include "app/window_links.h"
#include "assembler/error_messages.h"
#include "machine/interface_text.h"
#include "ui/exercise_progress.h"
#include "ui/help_viewer.h"

namespace {

// Only marked for translation here; ShowSuite looks it up with tr(), so the context has to stay
// the class name.
constexpr const char* kCaption = QT_TRANSLATE_NOOP("TForm_TestResults", "テスト結果");

// The length is passed along because a string_view need not end in a NUL.
QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString VerdictText(TCaseVerdict verdict) {
  switch (verdict) {
    case TCaseVerdict::kPassed: return TForm_TestResults::tr("合格");
    case TCaseVerdict::kFailed: return TForm_TestResults::tr("不合格");
    case TCaseVerdict::kStepLimit: return TForm_TestResults::tr("ステップ数の上限");
    case TCaseVerdict::kBadOpcode: return TForm_TestResults::tr("無効な命令");
    case TCaseVerdict::kOutputFull: return TForm_TestResults::tr("出力あふれ");
    case TCaseVerdict::kAssemblyError: return TForm_TestResults::tr("アセンブルエラー");
  }
  return {};
}

// A stop as the case names it ("exit", "step-limit", ...), for a person.
QString StopText(const std::string& name) {
  if (name == "exit") return TForm_TestResults::tr("EXIT で終了");
  if (name == "bad-opcode") return VerdictText(TCaseVerdict::kBadOpcode);
  if (name == "step-limit") return VerdictText(TCaseVerdict::kStepLimit);
  if (name == "output-full") return VerdictText(TCaseVerdict::kOutputFull);
  // Any other name is shown as it stands; an empty one, as from a stop without a value, stays
  // empty.
  return Text(name);
}

// An empty line stays an empty text, so it can be told from a line that does not exist.
QString LineText(const std::optional<std::string>& line) {
  return line ? Text(*line) : TForm_TestResults::tr("(行なし)");
}

// The place that differs, the expected and the actual value.
std::array<QString, 3> DifferenceTexts(const TCaseResult& result) {
  if (result.Verdict == TCaseVerdict::kAssemblyError) {
    return {TForm_TestResults::tr("%1行目").arg(result.AsmError.Line + 1), QString(),
            Text(InterfaceText("AsmError", AsmErrorMessage(result.AsmError.Code)))};
  }
  // Three empty texts; CaseEndText takes an empty place to mean that there is nothing to compare.
  if (!result.Difference) return {};
  const TCaseDifference& difference = *result.Difference;
  switch (difference.Kind) {
    case TCaseDifference::TKind::kStop:
      return {TForm_TestResults::tr("停止"), StopText(difference.Expected.value_or("")),
              StopText(difference.Actual.value_or(""))};
    case TCaseDifference::TKind::kOutput:
      return {TForm_TestResults::tr("出力 %1行目").arg(difference.Index + 1),
              LineText(difference.Expected), LineText(difference.Actual)};
    case TCaseDifference::TKind::kRegister:
      // Index is used unchecked, so it must be a valid index into the register names.
      return {QString::fromLatin1(kMachineRegisterNames[difference.Index]),
              Text(difference.Expected.value_or("")), Text(difference.Actual.value_or(""))};
    case TCaseDifference::TKind::kMemory: {
      // Four hexadecimal digits in capitals: index 26 becomes "1a", then "001a", then "#001A番地".
      QString place = TForm_TestResults::tr("#%1番地").arg(
          QString::number(difference.Index, 16).rightJustified(4, QLatin1Char('0')).toUpper());
      // With an actual value the label is followed by the address in parentheses. Without one the
      // label stands alone, and the last column says that there is no such label.
      if (!difference.Label.empty()) {
        place = difference.Actual ? Text(difference.Label) + " (" + place + ")"
                                  : Text(difference.Label);
      }
      return {place, Text(difference.Expected.value_or("")),
              difference.Actual ? Text(*difference.Actual) : TForm_TestResults::tr("(ラベルなし)")};
    }
  }
  return {};
}

}  // namespace

// Qt::Window makes this a window of its own although it has a parent; the parent still deletes it.
TForm_TestResults::TForm_TestResults(TTestCaseFaces faces, QWidget* parent)
    : QWidget(parent, Qt::Window),
      faces_(faces),
      summary_(new QLabel(this)),
      table_(new QTableWidget(0, 5, this)) {
  // RunTestCasesCommand finds the open window by this name.
  setObjectName(QString::fromLatin1(kObjectName));
  SetHelpContext(this, kHelpContext);
  summary_->setObjectName(QStringLiteral("Label_Summary"));
  table_->setObjectName(QStringLiteral("Grid_Results"));
  table_->setHorizontalHeaderLabels(
      {tr("ケース"), tr("結果"), tr("相違箇所"), tr("期待値"), tr("実際の値")});
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->setToolTip(
      tr("不合格のケースをダブルクリックすると、その入力で最初の命令から実行できます"));
  connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { Replay(row); });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(summary_);
  layout->addWidget(table_);
  resize(640, 300);
}

// Results must run parallel to Tests.Cases: one row number indexes both, here and in Replay. The
// suite is kept because Replay needs its cases later.
void TForm_TestResults::ShowSuite(TExerciseSuite suite) {
  suite_ = std::move(suite);
  setWindowTitle(QStringLiteral("%1 - %2").arg(
      tr(kCaption),
      QString::fromStdString(std::filesystem::path(suite_.TestsFile).filename().string())));
  const int count = static_cast<int>(suite_.Results.size());
  int passed = 0;
  // The table may still hold an earlier suite. Surplus rows go here, and setItem below deletes
  // each item it replaces, along with its tooltip.
  table_->setRowCount(count);
  for (int row = 0; row < count; ++row) {
    const TCaseResult& result = suite_.Results[row];
    passed += result.Verdict == TCaseVerdict::kPassed;
    const std::array<QString, 3> difference = DifferenceTexts(result);
    const QString texts[] = {QString::fromStdString(suite_.Tests.Cases[row].Name),
                             VerdictText(result.Verdict), difference[0], difference[1],
                             difference[2]};
    for (int column = 0; column < 5; ++column)
      table_->setItem(row, column, new QTableWidgetItem(texts[column]));
    if (result.Verdict == TCaseVerdict::kBadOpcode) {
      table_->item(row, kActualColumn)->setToolTip(Text(result.Message).replace('\r', '\n'));
    }
  }
  summary_->setText(tr("%1 件中 %2 件合格").arg(count).arg(passed));
  table_->resizeColumnsToContents();
  show();
  raise();
  activateWindow();
}

namespace {

// What the status shows when a prepared case's run has ended: the verdict and, for a case
// that did not pass, where it differs.
QString CaseEndText(const QString& name, const TCaseResult& result) {
  const std::array<QString, 3> difference = DifferenceTexts(result);
  if (difference[0].isEmpty())
    return TForm_TestResults::tr("ケース %1: %2").arg(name, VerdictText(result.Verdict));
  // One arg() call fills all the places in a single pass, so a "%2" inside a case name or an
  // output line is left as it is.
  return TForm_TestResults::tr("ケース %1: %2 (%3 - 期待値 %4、実際の値 %5)")
      .arg(name, VerdictText(result.Verdict), difference[0], difference[1], difference[2]);
}

}  // namespace

void TForm_TestResults::Replay(int row) {
  if (row < 0 || row >= static_cast<int>(suite_.Results.size())) return;
  if (suite_.Results[row].Verdict == TCaseVerdict::kPassed) return;
  const QString name = QString::fromStdString(suite_.Tests.Cases[row].Name);
  TWindowLinks& links = faces_.Links;
  // The callback runs after this method has returned. It therefore holds its own copy of the name
  // and no pointer to this window, but the links must still exist by then.
  const bool prepared = faces_.Cases.PrepareCase(
      suite_.Tests, suite_.Tests.Cases[row], [&links, name](const TCaseResult& result) {
        links.SetStatusText(CaseEndText(name, result).toStdString());
      });
  if (!prepared) return;
  // The listing, with the mark on the first instruction, becomes the active window, whose
  // status panel shows the texts of the case.
  if (auto* viewer = dynamic_cast<QWidget*>(links.CodeViewer())) {
    // Only a minimized viewer is restored; showNormal() would also undo a maximized one.
    if (viewer->isMinimized()) viewer->showNormal();
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
  }
  links.SetStatusText(tr("ケース %1 の入力で実行できます。トレース (F7) や実行 (F8) で進めて下さい")
                          .arg(name)
                          .toStdString());
}

namespace {

constexpr const char* kRunningCasesName = "TestCasesRunning";

// The cases running for a main window, a child of it: the window's end cancels them and waits
// until they have stopped, so that no case runs on (at full load) after the window has gone, and
// the program's end, with the single-instance lock, waits for no more than a time slice.
class TCaseBatch : public QFutureWatcher<std::vector<TCaseResult>> {
 public:
  explicit TCaseBatch(QObject* parent) : QFutureWatcher(parent) {
    setObjectName(QString::fromLatin1(kRunningCasesName));
  }
  // Cancelling comes first, or the wait would last until the cases had run to their end. The wait
  // also keeps cancel_ alive for as long as the worker may read it through Flag().
  ~TCaseBatch() override {
    Cancel();
    waitForFinished();
  }

  void Cancel() { cancel_.store(true); }
  bool Cancelled() const { return cancel_.load(); }
  const std::atomic<bool>* Flag() const { return &cancel_; }

 private:
  std::atomic<bool> cancel_ = false;
};

// TCaseBatch has no Q_OBJECT of its own, so the name, not the type, singles it out among the
// window's future watchers.
TCaseBatch* RunningBatch(const QWidget* mainWindow) {
  return mainWindow->findChild<TCaseBatch*>(QString::fromLatin1(kRunningCasesName),
                                            Qt::FindDirectChildrenOnly);
}

}  // namespace

bool TestCasesRunning(const QWidget* mainWindow) {
  return RunningBatch(mainWindow) != nullptr;
}

// Only sets the flag and does not wait; TestCasesRunning stays true until the finished handler has
// run.
void CancelTestCases(const QWidget* mainWindow) {
  if (TCaseBatch* batch = RunningBatch(mainWindow)) batch->Cancel();
}

void RunTestCasesCommand(TTestCaseFaces faces, TPrompts& prompts, QWidget* mainWindow,
                         std::function<void()> finished) {
  if (TestCasesRunning(mainWindow)) return;
  TExerciseSuitePlan plan = PlanExerciseSuite(faces.Source, faces.Links);
  if (!plan.Suite) {
    prompts.Information(plan.Problem);
    return;
  }
  // The worker has copies of the source and the cases; the batch, a child of the main window,
  // brings the results back to this thread.
  TExerciseFile tests = plan.Suite->Tests;
  auto* batch = new TCaseBatch(mainWindow);
  QApplication::setOverrideCursor(Qt::BusyCursor);
  // Tied to the batch's destruction rather than to its finish, so the cursor is also restored when
  // the main window goes while cases are running.
  QObject::connect(batch, &QObject::destroyed, [] { QApplication::restoreOverrideCursor(); });
  // The suite moves into this handler, which is why the worker's cases were copied before. With
  // mainWindow as the context the handler is dropped once that window is gone.
  QObject::connect(batch, &QFutureWatcherBase::finished, mainWindow,
                   [batch, faces, mainWindow, suite = std::move(*plan.Suite),
                    finished = std::move(finished)]() mutable {
                     // deleteLater() leaves the batch in place until control is back in the event
                     // loop. Without its name it no longer counts as running, so `finished` may
                     // already start the next run.
                     batch->setObjectName(QString());
                     batch->deleteLater();
                     // Cancelled cases have no results to show.
                     if (batch->Cancelled()) return;
                     suite.Results = batch->result();
                     RecordExerciseProgress(faces.Settings, suite);
                     auto* window = mainWindow->findChild<TForm_TestResults*>(
                         QString::fromLatin1(TForm_TestResults::kObjectName),
                         Qt::FindDirectChildrenOnly);
                     // A window that exists already keeps the faces it was made with; only the
                     // suite is new.
                     if (!window) window = new TForm_TestResults(faces, mainWindow);
                     window->ShowSuite(std::move(suite));
                     if (finished) finished();
                   });
  // Started last, when the handlers are connected, so that even a very short run cannot finish
  // unnoticed.
  batch->setFuture(QtConcurrent::run(
      [source = std::move(plan.Source), tests = std::move(tests), cancel = batch->Flag()] {
        return RunExerciseCases(source, tests, cancel);
      }));
}

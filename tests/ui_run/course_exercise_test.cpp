// The help's exercises in the environment as kobune composes it: an exercise's link opens the
// student's copy with its cases beside it, テストケースを実行 grades it at once, a pass is kept
// in the settings and marked on the list of exercises, and the record can be cleared. The
// extended machine's examples and exercises switch the options.
#include <QAction>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QtTest>
#include <filesystem>

#include "app/app_manager.h"
#include "help_link_click.h"
#include "main_window_fixture.h"
#include "app/cp932_codec.h"
#include "scripted_prompts.h"
#include "ui/editwin.h"
#include "ui/environment.h"
#include "ui/exercise_catalog.h"
#include "ui/formmain.h"
#include "ui/help_viewer.h"
#include "ui/test_results.h"

namespace {


QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The text of the list's line for an exercise: its title and its mark.
QString ListLine(QTextBrowser* browser, const QString& number) {
  for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next())
    if (block.text().startsWith(QStringLiteral("練習 ") + number)) return block.text();
  return {};
}

}  // namespace

class CourseExerciseTest : public QObject {
  Q_OBJECT
 private:
  std::unique_ptr<TMainWindowFixture> f_;
  TScriptedPrompts* prompts_ = nullptr;
  TAppManager* manager_ = nullptr;
  TEnvironment* environment_ = nullptr;
  TForm_Main* main_ = nullptr;
  THelpViewer* viewer_ = nullptr;
  QTextBrowser* browser_ = nullptr;

  QString Folder() const { return f_->dir.filePath(QStringLiteral("exercises")); }
  QString Ini() const { return QString::fromUtf8(f_->ReadIni()); }

  void OpenPage(const QString& href) {
    viewer_->ShowContents();
    QVERIFY(ClickLink(browser_, QStringLiteral("exercises.html")));
    if (!href.isEmpty()) QVERIFY(ClickLink(browser_, href));
  }
  bool RunCases() {
    main_->findChild<QAction*>(QStringLiteral("mi_Run_Tests"))->trigger();
    return QTest::qWaitFor([this] { return !TestCasesRunning(main_); }, 120000);
  }

 private slots:
  void init() {
    f_ = std::make_unique<TMainWindowFixture>();
    f_->Start(1600);
    prompts_ = &f_->prompts;
    manager_ = f_->manager;
    environment_ = f_->environment.get();
    main_ = f_->window;
    main_->show();
    viewer_ = main_->findChild<THelpViewer*>(QStringLiteral("HelpViewer"));
    QVERIFY(viewer_);
    browser_ = viewer_->findChild<QTextBrowser*>(QStringLiteral("HelpBrowser"));
  }
  void cleanup() {
    DestroyOtherWindows(main_);
    main_ = nullptr;
    environment_ = nullptr;
    manager_ = nullptr;
    prompts_ = nullptr;
    f_.reset();
  }

  void exerciseOpensWithItsCasesAndAPassIsMarked() {
    OpenPage(QStringLiteral("exercises/04-swap.html"));
    QVERIFY(ClickLink(browser_, QStringLiteral("exercise:04-swap")));
    const QString source = Folder() + QStringLiteral("/04-swap.cas");
    QCOMPARE(QString::fromStdString(manager_->FileName()), source);
    QCOMPARE(FileBytes(Folder() + QStringLiteral("/04-swap.tests")), ExerciseTests("04-swap"));
    QCOMPARE(FileBytes(source), ExerciseStart("04-swap"));
    TForm_CodeEdit* editor = environment_->MadeCodeEditor();
    QVERIFY(editor && editor->isVisible());

    // The program as it starts does not pass: nothing is recorded.
    QVERIFY(RunCases());
    QVERIFY(!Ini().contains(QStringLiteral("04-swap=1")));

    // The student's solution, saved; the link opens it again and leaves it as it is.
    {
      QFile file(source);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(ExerciseAnswer("04-swap"));
    }
    OpenPage(QStringLiteral("exercises/04-swap.html"));
    QVERIFY(ClickLink(browser_, QStringLiteral("exercise:04-swap")));
    QCOMPARE(FileBytes(source), ExerciseAnswer("04-swap"));
    QVERIFY(RunCases());
    QVERIFY2(Ini().contains(QStringLiteral("[Exercises]")) &&
                 Ini().contains(QStringLiteral("04-swap=1")),
             qPrintable(Ini()));

    OpenPage({});
    QVERIFY2(ListLine(browser_, "04").endsWith(QStringLiteral("✓ 合格")),
             qPrintable(ListLine(browser_, "04")));
    QVERIFY(!ListLine(browser_, "03").contains(QStringLiteral("合格")));

    // Clearing asks first: no keeps the record, yes clears it and the mark goes.
    prompts_->warningAnswers = {false};
    QVERIFY(ClickLink(browser_, QStringLiteral("progress:reset")));
    QVERIFY(ListLine(browser_, "04").endsWith(QStringLiteral("✓ 合格")));
    prompts_->warningAnswers = {true};
    QVERIFY(ClickLink(browser_, QStringLiteral("progress:reset")));
    QVERIFY(!ListLine(browser_, "04").contains(QStringLiteral("合格")));
    QVERIFY(!Ini().contains(QStringLiteral("04-swap=1")));
  }

  // Passing cases that are not the exercise's own (edited in the copy) mark nothing.
  void editedCasesDoNotCount() {
    OpenPage(QStringLiteral("exercises/01-name.html"));
    QVERIFY(ClickLink(browser_, QStringLiteral("exercise:01-name")));
    const QString folder = Folder();
    {
      QFile file(folder + QStringLiteral("/01-name.cas"));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(" START\r\n EXIT\r\n END\r\n");
      QFile tests(folder + QStringLiteral("/01-name.tests"));
      QVERIFY(tests.open(QIODevice::WriteOnly));
      tests.write("case nothing\n");
    }
    environment_->MadeCodeEditor()->OpenFile((folder + "/01-name.cas").toStdString());
    QVERIFY(RunCases());
    QVERIFY(!Ini().contains(QStringLiteral("01-name=1")));
  }

  void modelSolutionOpensAsANewText() {
    OpenPage(QStringLiteral("exercises/07-larger.html"));
    QVERIFY(ClickLink(browser_, QStringLiteral("answer:07-larger")));
    QVERIFY(manager_->FileName().empty());
    const TCodeEditorView* editor = manager_->Links().CodeEditor();
    QVERIFY(editor);
    std::string text;
    for (const std::string& line : editor->Lines()) text += line + "\r\n";
    QCOMPARE(QByteArray::fromStdString(text).replace("\r\n", "\n"),
             ExerciseAnswer("07-larger").replace("\r\n", "\n"));
  }

  void extendedExamplesAndExercisesSwitchTheOptions() {
    QVERIFY(!manager_->ExtendedMode());
    viewer_->ShowContents();
    QVERIFY(ClickLink(browser_, QStringLiteral("course-ext.html")));
    QVERIFY(ClickLink(browser_, QStringLiteral("example:tick")));
    QVERIFY(manager_->ExtendedMode());
    // A standard exercise switches back, an extended one to the extended machine at #1000
    // (the example's text is not kept).
    prompts_->confirmAnswers = {TConfirmAnswer::No, TConfirmAnswer::No};
    OpenPage(QStringLiteral("exercises/01-name.html"));
    QVERIFY(ClickLink(browser_, QStringLiteral("exercise:01-name")));
    QVERIFY(!manager_->ExtendedMode());
    QCOMPARE(manager_->StartAddress(), 0);
    OpenPage(QStringLiteral("exercises/39-interrupt.html"));
    QVERIFY(ClickLink(browser_, QStringLiteral("exercise:39-interrupt")));
    QVERIFY(manager_->ExtendedMode());
    QCOMPARE(manager_->StartAddress(), 0x1000);
  }
};

QTEST_MAIN(CourseExerciseTest)
#include "course_exercise_test.moc"

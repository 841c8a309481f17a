// The IDE's command: the cases of the open source run apart from the student's machine.

#include "app/exercise_suite.h"

#include "tests/app/manager_fixture.h"
#include "tests/app/temp_folder.h"

namespace {

// Reads a line and writes it twice after the echo: "AB" gives AB, AB, AB.
const TSourceLines kTwice = {"P START", " IN B,N", " OUT B,N", " OUT B,N",
                             " EXIT",   "B DS 80", "N DS 1",   " END"};

class ExerciseSuiteTest : public ManagerTest {
 protected:
  ExerciseSuiteTest() { manager.SetFileName((folder_ / "twice.cas").string()); }
  void WriteTests(const std::string& text) { folder_.Write("twice.tests", text); }

  TTempFolder folder_;
};

TEST_F(ExerciseSuiteTest, CasesRunOnTheEditorsTextAndLeaveThePausedProgramAlone) {
  OpenWindows();
  LoadProgram(kCountProgram);
  manager.RunCommand(TRunState::rsTrace);
  manager.RunCommand(TRunState::rsTrace);
  ASSERT_EQ(manager.GetRunState(), TRunState::rsPaused);
  const std::size_t outputsBefore = factory.OutputWindows.size();
  const std::size_t marksBefore = viewer.Marks.size();

  // The editor now holds another program than the one loaded; the cases take the editor's.
  editor.Text = kTwice;
  WriteTests("case ab\n< AB\n> AB\n> AB\n> AB\ncase wrong\n< x\n> x\n");
  const TExerciseSuiteRun run = RunExerciseSuite(manager);
  ASSERT_TRUE(run.Suite) << run.Problem;
  ASSERT_EQ(run.Suite->Results.size(), 2u);
  EXPECT_EQ(run.Suite->Results[0].Verdict, TCaseVerdict::kPassed);
  EXPECT_EQ(run.Suite->Results[1].Verdict, TCaseVerdict::kFailed);
  EXPECT_EQ(run.Suite->TestsFile, (folder_ / "twice.tests").string());

  EXPECT_EQ(manager.GetRunState(), TRunState::rsPaused);
  EXPECT_EQ(GR(1), 2);
  EXPECT_EQ(PC(), 4);
  EXPECT_EQ(factory.OutputWindows.size(), outputsBefore);
  EXPECT_EQ(viewer.Marks.size(), marksBefore);
  EXPECT_TRUE(prompts.Log.empty());
}

TEST_F(ExerciseSuiteTest, AMissingOrFaultyTestFileIsTold) {
  manager.Links().SetCodeEditor(&editor);
  editor.Text = kTwice;
  const TExerciseSuiteRun missing = RunExerciseSuite(manager);
  EXPECT_FALSE(missing.Suite);
  EXPECT_EQ(missing.Problem, "テストファイル " + (folder_ / "twice.tests").string() +
                                 " が見つかりません。\rテストケースはソースファイルと同じ名前で"
                                 "拡張子が .tests のファイルに書きます。");
  WriteTests("case a\n\n  registers GR1=1\n");
  manager.SetFileName("");  // a new source: there is no test file to look for
  EXPECT_EQ(RunExerciseSuite(manager).Problem,
            "テストケースはソースファイルと同じ名前で拡張子が .tests のファイルに書きます。\r"
            "ソースファイルを保存してから実行して下さい。");
  manager.SetFileName((folder_ / "twice.cas").string());
  const TExerciseSuiteRun faulty = RunExerciseSuite(manager);
  EXPECT_FALSE(faulty.Suite);
  EXPECT_EQ(faulty.Problem.find("テストファイル " + (folder_ / "twice.tests").string() +
                                " の3行3桁目に誤りがあります。\runknown line 'registers'"),
            0u)
      << faulty.Problem;
}

// A test file of 16 MiB is read; one byte more and it is refused before it is read further.
TEST_F(ExerciseSuiteTest, ATestFileLargerThan16MiBIsRefused) {
  manager.Links().SetCodeEditor(&editor);
  editor.Text = kTwice;
  const std::string head = "case empty\n>\n>\n>\n#";
  std::string text = head + std::string(kMaxExerciseFileBytes - head.size() - 1, 'x') + "\n";
  WriteTests(text);
  const TExerciseSuiteRun largest = RunExerciseSuite(manager);
  ASSERT_TRUE(largest.Suite) << largest.Problem;
  EXPECT_EQ(largest.Suite->Results.front().Verdict, TCaseVerdict::kPassed);
  WriteTests(text + "\n");
  EXPECT_EQ(
      RunExerciseSuite(manager).Problem,
      "テストファイル " + (folder_ / "twice.tests").string() + " は大きすぎます (16 MiB まで)。");
}

// The cases would run on a '?' where the editor's text holds a character that cp932 lacks.
TEST_F(ExerciseSuiteTest, AnEditorTextWithACharacterThatCp932LacksIsRefused) {
  manager.Links().SetCodeEditor(&editor);
  editor.Text = kTwice;
  WriteTests("case ab\n< AB\n> AB\n> AB\n> AB\n");
  editor.Unconvertible = TUnconvertibleCharacter{6, 7, "é", 0xE9};
  const TExerciseSuiteRun run = RunExerciseSuite(manager);
  EXPECT_FALSE(run.Suite);
  EXPECT_EQ(run.Problem, "6行7桁目の文字「é」(U+00E9) は Shift-JIS にない文字です。");
  editor.Unconvertible.reset();
  EXPECT_TRUE(RunExerciseSuite(manager).Suite);
}

}  // namespace

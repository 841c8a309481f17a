// A test case prepared for the run commands: one case carried out by traces, runs and steps
// back as its own run carries it out.

#include "app/case_session.h"
#include "app/exercise_run.h"
#include "tests/app/case_programs.h"
#include "tests/app/manager_fixture.h"

namespace {

class PreparedCaseTest : public ManagerTest {
 protected:
  // Prepares the file's first case; its result, once the run ends, goes to Results.
  bool Prepare(const std::string& tests) {
    file_ = ParseExerciseFile(tests);
    return manager.PrepareCase(file_, file_.Cases.at(0),
                               [this](const TCaseResult& result) { results.push_back(result); });
  }
  void Trace(int times) {
    for (int k = 0; k < times; ++k) manager.RunCommand(TRunState::rsTrace);
  }
  std::vector<std::string> Output() const { return factory.OutputWindows.back()->Lines; }

  std::vector<TCaseResult> results;

 private:
  TExerciseFile file_;
};

// Traces, steps back over a request the case raised and runs on: the requests come after the
// same instructions as in the case's own run, which the verdict and the step count show.
TEST_F(PreparedCaseTest, RequestsComeAtTheirStepsAcrossTracesRunsAndStepsBack) {
  OpenWindows();
  editor.Text = Source(kTickProgram);  // assembled for the case's machine
  const std::string tests =
      "machine extended\nmax-steps 10000\ncase three\nrequest 3@10 3@40\nrequest 3@70\n"
      "> tick 1\n> tick 2\n> tick 3\n";
  const TExerciseFile file = ParseExerciseFile(tests);
  const TCaseResult own = RunExerciseCase(Source(kTickProgram), file, file.Cases[0]);
  ASSERT_EQ(own.Verdict, TCaseVerdict::kPassed);

  ASSERT_TRUE(Prepare(tests));
  EXPECT_TRUE(manager.ExtendedMode());
  EXPECT_EQ(manager.GetRunState(), TRunState::rsReady);
  EXPECT_EQ(PC(), 0x1000);
  Trace(12);  // past the first request, which the handler takes
  ASSERT_EQ(manager.GetRunState(), TRunState::rsPaused);
  // Back over instructions 12 and 11 and the request: the next run raises it again.
  for (int k = 0; k < 3; ++k) ASSERT_TRUE(manager.StepBackCommand());
  manager.RunCommand(TRunState::rsRun);

  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].Verdict, TCaseVerdict::kPassed)
      << (results[0].Difference ? DescribeDifference(*results[0].Difference) : "");
  EXPECT_EQ(results[0].Steps, own.Steps);
  EXPECT_EQ(Output(), (std::vector<std::string>{"tick 1", "tick 2", "tick 3"}));
  EXPECT_EQ(EndMessages(), 1);
  EXPECT_FALSE(manager.CasePrepared());
}

// The step limit counts every run of the case; the run it stops stays paused, and afterwards
// the program runs as the user's again.
TEST_F(PreparedCaseTest, TheStepLimitHoldsForAllTheRunsAndPausesTheLast) {
  OpenWindows();
  LoadProgram(kCountProgram);
  ASSERT_TRUE(Prepare("case short\nmax-steps 3\nregister GR1=9\n"));
  EXPECT_TRUE(prompts.Log.empty());  // the program was assembled already
  Trace(2);
  manager.RunCommand(TRunState::rsRun);
  EXPECT_EQ(manager.LastRunResult().Reason, TStopReason::StepLimit);
  EXPECT_EQ(manager.LastRunResult().Steps, 1u);
  EXPECT_EQ(manager.GetRunState(), TRunState::rsPaused);
  EXPECT_EQ(GR(1), 3);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].Verdict, TCaseVerdict::kStepLimit);
  EXPECT_EQ(results[0].Steps, 3u);
  EXPECT_FALSE(manager.CasePrepared());

  manager.RunCommand(TRunState::rsRun);
  EXPECT_EQ(manager.LastRunResult().Reason, TStopReason::Exit);
  EXPECT_EQ(results.size(), 1u);
}

// IN reads the case's lines and INPUT its port bits without asking; a step back over IN reads
// the same line again. Stop ends the case without a verdict, and IN asks the user again.
TEST_F(PreparedCaseTest, TheCaseAnswersInAndInputUntilItsRunIsStopped) {
  OpenWindows();
  editor.Text = Source("P START\n IN B,N\n INPUT 200\n IN B,N\n EXIT\nB DS 80\nN DS 1\n END\n");
  ASSERT_TRUE(Prepare("machine extended\ncase a\n< one\nport-input 0005:0\n"));
  prompts.Log.clear();  // the assembly for the extended machine
  Trace(2);
  EXPECT_EQ(GR(0), 5);
  ASSERT_TRUE(manager.StepBackCommand());
  ASSERT_TRUE(manager.StepBackCommand());
  Trace(3);  // the case's line and bits again, then an empty line: its input is used up
  EXPECT_EQ(GR(0), 5);
  EXPECT_EQ(Output(), (std::vector<std::string>{"one", ""}));
  EXPECT_TRUE(prompts.Log.empty());

  manager.RunCommand(TRunState::rsEnded);  // Stop while paused
  EXPECT_TRUE(results.empty());
  EXPECT_FALSE(manager.CasePrepared());
  prompts.InputLines = {"user"};
  Trace(1);
  EXPECT_EQ(prompts.Count("input"), 1);
}

// A case's own run keeps no history for going back, a prepared case's run does; both come to
// the same result, whatever the verdict.
TEST_F(PreparedCaseTest, ARunWithHistoryComesToTheVerdictOfTheCaseRunWithout) {
  constexpr const char* kGreet =
      "GREET START\n IN NAME,NLEN\n LD GR1,NLEN\n ADD GR1,HLEN\n ST GR1,TLEN\n"
      " OUT HELLO,TLEN\n EXIT\nHELLO DC 'Hello '\nNAME DS 80\nHLEN DC 6\nNLEN DS 1\n"
      "TLEN DS 1\n END\n";
  struct TCase {
    const char* Source;
    const char* Tests;
    TCaseVerdict Verdict;
  };
  const TCase cases[] = {
      {kGreet, "case a\n< Taro\n> Taro\n> Hello Taro\nregister GR1=10\nmemory NLEN=4 10\n",
       TCaseVerdict::kPassed},
      {kGreet, "case a\n< Taro\n> Taro\n> Hello Jiro\n", TCaseVerdict::kFailed},
      {kGreet, "case a\n< Taro\nmemory TLEN=9\n", TCaseVerdict::kFailed},
      {"P START\nL JMP L\n END\n", "case a\nmax-steps 5000\n", TCaseVerdict::kStepLimit},
      {"P START\n JMP D\nD DC 0\n END\n", "case a\n", TCaseVerdict::kBadOpcode},
      {"P START\nL OUT M,N\n JMP L\nM DS 255\nN DC 255\n END\n", "case a\n",
       TCaseVerdict::kOutputFull},
      {kTickProgram,
       "machine extended\nmax-steps 10000\ncase a\nrequest 3@10 3@40\nrequest 3@70\n"
       "> tick 1\n> tick 2\n> tick 3\n",
       TCaseVerdict::kPassed},
  };
  OpenWindows();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Tests);
    const TExerciseFile file = ParseExerciseFile(c.Tests);
    const TCaseResult own = RunExerciseCase(Source(c.Source), file, file.Cases[0]);
    EXPECT_EQ(own.Verdict, c.Verdict);

    results.clear();
    editor.Text = Source(c.Source);
    ASSERT_TRUE(Prepare(c.Tests));
    manager.RunCommand(TRunState::rsRun);
    ASSERT_EQ(results.size(), 1u);
    const TCaseResult& prepared = results[0];
    EXPECT_EQ(prepared.Verdict, own.Verdict);
    EXPECT_EQ(prepared.Steps, own.Steps);
    EXPECT_EQ(prepared.Output, own.Output);
    EXPECT_EQ(prepared.Message, own.Message);
    const auto described = [](const TCaseResult& result) {
      return result.Difference ? DescribeDifference(*result.Difference) : std::string();
    };
    EXPECT_EQ(described(prepared), described(own));
    // The prepared run kept its history: its last instruction can be undone.
    EXPECT_EQ(manager.StepBackRefusal(), "");
  }
}

TEST_F(PreparedCaseTest, NothingIsPreparedDuringARunOrForASourceThatDoesNotAssemble) {
  OpenWindows();
  LoadProgram(kEndlessProgram);
  bool prepared = true;
  pump.At(1, [&] {
    prepared = Prepare("case a\n");
    manager.RunCommand(TRunState::rsPaused);
  });
  manager.RunCommand(TRunState::rsRun);
  EXPECT_FALSE(prepared);
  EXPECT_EQ(prompts.Count("beep"), 1);
  EXPECT_FALSE(manager.CasePrepared());

  editor.Text = Source("P START\n LD GR1,X\n END\n");
  EXPECT_FALSE(Prepare("case a\n"));
  EXPECT_FALSE(manager.CasePrepared());
}

}  // namespace

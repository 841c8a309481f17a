// A teacher grades a class's submissions for one exercise with kobune-cli and the exercise's own
// cases: `kobune-cli test --tests ID.tests FOLDER`. The right solution passes every case, the
// wrong one is named with the case it failed, and the exit status says that not all passed.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/app/temp_folder.h"
#include "tests/cli/cli_process.h"

namespace fs = std::filesystem;

namespace {

struct TGradedExercise {
  std::string Id;
  std::string FailedCase;  // a case that the usual mistake fails
};

class ClassGrading : public testing::TestWithParam<TGradedExercise> {};

TEST_P(ClassGrading, FolderOfSubmissionsAgainstTheExercisesCases) {
  const fs::path exercises = EXERCISES_DIR;
  const std::string id = GetParam().Id;
  TTempFolder submissions;
  fs::copy_file(exercises / "answers" / (id + ".cas"), submissions / "taro.cas");
  fs::copy_file(exercises / "answers" / (id + ".wrong.cas"), submissions / "hanako.cas");

  const TCliRun run = RunCli({"test", "--tests", (exercises / (id + ".tests")).string(),
                              submissions.Path().string()});
  EXPECT_EQ(run.Status, 1) << run.Err;
  const std::string taro = (submissions / "taro.cas").string();
  const std::string hanako = (submissions / "hanako.cas").string();
  EXPECT_EQ(run.Out.find(taro + ": ") == std::string::npos, false) << run.Out;
  // Every line of the right solution says passed.
  for (std::size_t at = run.Out.find(taro + ": "); at != std::string::npos;
       at = run.Out.find(taro + ": ", at + 1)) {
    const std::string line = run.Out.substr(at, run.Out.find('\n', at) - at);
    EXPECT_TRUE(line.ends_with(": passed")) << line;
  }
  const std::string failed = hanako + ": " + GetParam().FailedCase + ": ";
  const std::size_t at = run.Out.find(failed);
  ASSERT_NE(at, std::string::npos) << run.Out;
  EXPECT_NE(run.Out.compare(at + failed.size(), 7, "passed\n"), 0) << run.Out;
}

INSTANTIATE_TEST_SUITE_P(
    Teacher, ClassGrading,
    testing::Values(TGradedExercise{"19-divide", "no remainder"},
                    // Its cases run on the extended machine, as the test file says.
                    TGradedExercise{"39-interrupt", "three requests"}),
    [](const testing::TestParamInfo<TGradedExercise>& info) {
      return "E" + info.param.Id.substr(0, 2);
    });

}  // namespace

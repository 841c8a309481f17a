// Every exercise of the course grades as a teacher would want: its model solution passes all of
// its cases, the usual mistake kept beside it is caught by at least one case (and not merely by
// failing to assemble), and the program a student starts from does not pass already. Its
// statement page opens it and its model solution, and the list of exercises marks it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/exercise_file.h"
#include "app/exercise_run.h"
#include "app/exercise_suite.h"
#include "app/file_io.h"
#include "app/source_file.h"

namespace fs = std::filesystem;

namespace {

const fs::path kExercises = EXERCISES_DIR;

std::vector<std::string> ExerciseIds() {
  std::vector<std::string> ids;
  for (const fs::directory_entry& entry : fs::directory_iterator(kExercises))
    if (entry.path().extension() == ".tests") ids.push_back(entry.path().stem().string());
  std::sort(ids.begin(), ids.end());
  return ids;
}

// The exercises that give the student a program to start from (the others start empty).
std::vector<std::string> ExercisesWithAStart() {
  std::vector<std::string> ids = ExerciseIds();
  std::erase_if(ids, [](const std::string& id) { return !fs::exists(kExercises / (id + ".cas")); });
  return ids;
}

std::string IdName(const testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  std::replace(name.begin(), name.end(), '-', '_');
  return "E" + name;
}

std::string Text(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TExerciseFile Cases(const std::string& id) {
  return ParseExerciseFile(Text(kExercises / (id + ".tests")));
}

std::vector<TCaseResult> Grade(const fs::path& source, const TExerciseFile& cases) {
  const TSourceFile file = ReadSourceFile(source);
  EXPECT_EQ(file.Status, TFileReadStatus::Ok) << source;
  return RunExerciseCases(file.Lines, cases);
}

bool Passed(const TCaseResult& result) {
  return result.Verdict == TCaseVerdict::kPassed;
}

// "case NAME: verdict (difference)" for each case that did not pass.
std::string Failures(const TExerciseFile& cases, const std::vector<TCaseResult>& results) {
  std::string text;
  for (std::size_t i = 0; i < results.size(); ++i) {
    if (Passed(results[i])) continue;
    text += cases.Cases[i].Name + ": " + std::string(CaseVerdictName(results[i].Verdict));
    if (results[i].Difference) text += " (" + DescribeDifference(*results[i].Difference) + ")";
    text += "\n";
  }
  return text;
}

class Exercise : public testing::TestWithParam<std::string> {};

TEST_P(Exercise, ModelSolutionPassesEveryCase) {
  const TExerciseFile cases = Cases(GetParam());
  ASSERT_FALSE(cases.Cases.empty());
  const std::vector<TCaseResult> results =
      Grade(kExercises / "answers" / (GetParam() + ".cas"), cases);
  ASSERT_EQ(results.size(), cases.Cases.size());
  EXPECT_TRUE(std::all_of(results.begin(), results.end(), Passed)) << Failures(cases, results);
}

TEST_P(Exercise, UsualMistakeFailsACase) {
  const TExerciseFile cases = Cases(GetParam());
  const std::vector<TCaseResult> results =
      Grade(kExercises / "answers" / (GetParam() + ".wrong.cas"), cases);
  ASSERT_EQ(results.size(), cases.Cases.size());
  EXPECT_FALSE(std::all_of(results.begin(), results.end(), Passed));
  // The mistake is one of thinking, which the cases must catch: the program assembles.
  for (const TCaseResult& result : results)
    EXPECT_NE(result.Verdict, TCaseVerdict::kAssemblyError) << int(result.AsmError.Code);
}

class StartingProgram : public testing::TestWithParam<std::string> {};

TEST_P(StartingProgram, DoesNotPassYet) {
  const TExerciseFile cases = Cases(GetParam());
  const std::vector<TCaseResult> results = Grade(kExercises / (GetParam() + ".cas"), cases);
  EXPECT_FALSE(std::all_of(results.begin(), results.end(), Passed));
}

TEST_P(Exercise, StatementPageOpensTheExerciseAndItsSolution) {
  const std::string page = Text(kExercises / (GetParam() + ".html"));
  EXPECT_NE(page.find("href=\"exercise:" + GetParam() + "\""), std::string::npos);
  EXPECT_NE(page.find("href=\"answer:" + GetParam() + "\""), std::string::npos);
  // The extended machine's exercises say so before their link.
  if (Cases(GetParam()).Extended) {
    EXPECT_LT(page.find("拡張"), page.find("href=\"exercise:"));
  }
  const std::string list = Text(fs::path(HELP_DIR) / "exercises.html");
  EXPECT_NE(list.find("href=\"exercises/" + GetParam() + ".html\""), std::string::npos);
  EXPECT_NE(list.find("<span class=\"progress\" data-exercise=\"" + GetParam() + "\"></span>"),
            std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Course, Exercise, testing::ValuesIn(ExerciseIds()), IdName);
INSTANTIATE_TEST_SUITE_P(Course, StartingProgram, testing::ValuesIn(ExercisesWithAStart()),
                         IdName);

// The resources of kobune are the exercises that exercises.cmake lists: none is left out.
TEST(Exercises, TheBuildListsEveryExercise) {
  const std::string list = Text(kExercises / "exercises.cmake");
  std::vector<std::string> ids = ExerciseIds();
  ASSERT_FALSE(ids.empty());
  for (const std::string& id : ids) EXPECT_NE(list.find("  " + id + "\n"), std::string::npos) << id;
  for (const std::string& id : ids) {
    EXPECT_TRUE(fs::exists(kExercises / "answers" / (id + ".cas"))) << id;
    EXPECT_TRUE(fs::exists(kExercises / "answers" / (id + ".wrong.cas"))) << id;
    EXPECT_TRUE(fs::exists(kExercises / (id + ".html"))) << id;
  }
}

}  // namespace

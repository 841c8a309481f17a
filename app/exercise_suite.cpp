#include "app/exercise_suite.h"

#include "app/app_manager.h"
#include "app/app_texts.h"
#include "app/file_io.h"
#include "app/source_file.h"

namespace {

// "テストファイル <name> が見つかりません。" and, on a second line, where the cases belong.
std::string TestsFileMissingText(const std::string& file) {
  return "テストファイル " + file +
         " が見つかりません。\rテストケースはソースファイルと同じ名前で拡張子が .tests "
         "のファイルに書きます。";
}

// The text of a source that has no file yet, and so no test file beside it.
constexpr const char* kUnnamedSourceText =
    "テストケースはソースファイルと同じ名前で拡張子が .tests のファイルに書きます。\r"
    "ソースファイルを保存してから実行して下さい。";

// "テストファイル <name> の<line>行<column>桁目に誤りがあります。" and the fault on a second line.
std::string TestsFileFaultText(const std::string& file, const EExerciseFile& error) {
  return "テストファイル " + file + " の" + std::to_string(error.Line()) + "行" +
         std::to_string(error.Column()) + "桁目に誤りがあります。\r" + error.what();
}

}  // namespace

TExerciseSuiteRun RunExerciseSuite(const TAppManager& manager) {
  if (manager.FileName().empty()) return {std::nullopt, kUnnamedSourceText};
  const std::string testsFile = TestsFileFor(manager.FileName()).string();
  const TFileBytes bytes = ReadFileBytes(testsFile);
  if (bytes.Status == TFileReadStatus::Missing)
    return {std::nullopt, TestsFileMissingText(testsFile)};
  if (bytes.Status != TFileReadStatus::Ok) return {std::nullopt, CannotOpenFileText(testsFile)};

  TExerciseSuite suite;
  suite.TestsFile = testsFile;
  try {
    suite.Tests = ParseExerciseFile(bytes.Bytes);
  } catch (const EExerciseFile& error) {
    return {std::nullopt, TestsFileFaultText(testsFile, error)};
  }

  TSourceLines source;
  if (const TCodeEditorView* editor = manager.Links().CodeEditor()) {
    source = editor->Lines();
  } else {
    TSourceFile file = ReadSourceFile(manager.FileName());
    if (file.Status != TFileReadStatus::Ok)
      return {std::nullopt, CannotOpenFileText(manager.FileName())};
    source = std::move(file.Lines);
  }
  for (const TExerciseCase& exerciseCase : suite.Tests.Cases)
    suite.Results.push_back(RunExerciseCase(source, suite.Tests, exerciseCase));
  return {std::move(suite), ""};
}

/*
 * Runs the test cases kept beside the open source and gives back either their results or a message
 * saying why nothing ran. PlanExerciseSuite does all the reading of files and of the editor and
 * leaves its findings in a plan; RunExerciseCases then needs only the plan's source and tests.
 * RunExerciseSuite does both in turn on the calling thread.
 */
#include "app/exercise_suite.h"

#include "app/app_manager.h"
#include "app/app_texts.h"
#include "app/file_io.h"
#include "app/source_file.h"
#include "machine/interface_text.h"

namespace {

// "テストファイル <name> が見つかりません。" and, on a second line, where the cases belong.
std::string TestsFileMissingText(const std::string& file) {
  return FormatInterfaceText(
      InterfaceText(
          "ExerciseSuite",
          "テストファイル %1 が見つかりません。\r"
          "テストケースはソースファイルと同じ名前で拡張子が .tests のファイルに書きます。"),
      {file});
}

// The text of a source that has no file yet, and so no test file beside it.
constexpr const char* kUnnamedSourceText =
    TSUMIKI_TEXT("ExerciseSuite",
                 "テストケースはソースファイルと同じ名前で拡張子が .tests のファイルに書きます。\r"
                 "ソースファイルを保存してから実行して下さい。");

// "テストファイル <name> の<line>行<column>桁目に誤りがあります。" and the fault on a second line.
std::string TestsFileFaultText(const std::string& file, const EExerciseFile& error) {
  return FormatInterfaceText(
      InterfaceText("ExerciseSuite", "テストファイル %1 の%2行%3桁目に誤りがあります。\r%4"),
      {file, std::to_string(error.Line()), std::to_string(error.Column()), error.what()});
}

// "テストファイル <name> は大きすぎます (16 MiB まで)。"
std::string TestsFileTooLargeText(const std::string& file) {
  // The shift by 20 turns the limit from bytes into whole MiB (16777216 gives 16), so the message
  // follows the constant.
  return FormatInterfaceText(
      InterfaceText("ExerciseSuite", "テストファイル %1 は大きすぎます (%2 MiB まで)。"),
      {file, std::to_string(kMaxExerciseFileBytes >> 20)});
}

}  // namespace

TExerciseSuiteRun RunExerciseSuite(const TAppManager& manager) {
  TExerciseSuitePlan plan = PlanExerciseSuite(manager, manager.Links());
  if (!plan.Suite) return {std::nullopt, std::move(plan.Problem)};
  plan.Suite->Results = RunExerciseCases(plan.Source, plan.Suite->Tests);
  return {std::move(plan.Suite), ""};
}

std::vector<TCaseResult> RunExerciseCases(const TSourceLines& source, const TExerciseFile& tests,
                                          const std::atomic<bool>* cancel) {
  std::vector<TCaseResult> results;
  results.reserve(tests.Cases.size());
  for (const TExerciseCase& exerciseCase : tests.Cases) {
    // The flag is looked at before each case and also handed to the running one, whose result is
    // still added: cancelled during the second of five cases, the vector holds two. Relaxed order
    // is enough, as no other data is read on the strength of the flag.
    if (cancel && cancel->load(std::memory_order_relaxed)) break;
    results.push_back(RunExerciseCase(source, tests, exerciseCase, cancel));
  }
  return results;
}

TExerciseSuitePlan PlanExerciseSuite(const TSourceDocument& document, const TWindowLinks& links) {
  if (document.FileName().empty())
    return {std::nullopt, {}, InterfaceText("ExerciseSuite", kUnnamedSourceText)};
  const std::string testsFile = TestsFileFor(document.FileName()).string();
  const TFileBytes bytes = ReadExerciseFileBytes(testsFile);
  if (bytes.Status == TFileReadStatus::Missing)
    return {std::nullopt, {}, TestsFileMissingText(testsFile)};
  // Missing has its own message, which tells where the cases belong; a directory or an unreadable
  // file ends here.
  if (bytes.Status != TFileReadStatus::Ok) return {std::nullopt, {}, CannotOpenFileText(testsFile)};
  if (ExceedsExerciseFileLimit(bytes)) return {std::nullopt, {}, TestsFileTooLargeText(testsFile)};

  TExerciseSuite suite;
  suite.TestsFile = testsFile;
  // Only a fault in the test file's text becomes a message; any other exception passes on to the
  // caller.
  try {
    suite.Tests = ParseExerciseFile(bytes.Bytes);
  } catch (const EExerciseFile& error) {
    return {std::nullopt, {}, TestsFileFaultText(testsFile, error)};
  }

  TSourceLines source;
  // An open editor wins over the file on disk, so unsaved changes are tested, while the test file
  // is still found by the document's file name.
  if (const TCodeEditorView* editor = links.CodeEditor()) {
    // As for Assemble: the cases would run on a '?' where the text holds the character.
    if (const std::optional<TUnconvertibleCharacter> found = editor->FirstUnconvertible())
      return {std::nullopt, {}, UnconvertibleCharacterText(*found)};
    source = editor->Lines();
  } else {
    // Without an editor the source comes from disk, and a failure names the source file, not the
    // test file.
    TSourceFile file = ReadSourceFile(document.FileName());
    if (file.Status != TFileReadStatus::Ok)
      return {std::nullopt, {}, CannotOpenFileText(document.FileName())};
    source = std::move(file.Lines);
  }
  return {std::move(suite), std::move(source), ""};
}

// Replace All: the cost must grow with the text, whatever the length of the replacement. Each
// measurement is taken on a text and on one ten times as long; a ratio near 10 is linear, a
// ratio near 100 quadratic.

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <string>

#include "cli/cli_prompts.h"
#include "timing_report.h"
#include "ui/editwin.h"
#include "ui/environment.h"
#include "ui/search_dialog.h"
#include "ui/text_search.h"

namespace {

// A source of the given number of lines, each with one GR1 in it: 13 bytes a line.
std::string Source(int lines) {
  std::string text;
  text.reserve(static_cast<std::size_t>(lines) * 13);
  for (int i = 0; i < lines; ++i) text += "LD GR1,DATA\r\n";
  return text;
}

// On the bytes, as the editor's Replace All finds the occurrences: GR1 by GR10 (longer), by GR2
// (the same length) or by GR (shorter). range(0): lines; range(1): the replacement.
void BM_ReplaceAllBytes(benchmark::State& state) {
  static const char* const replacements[] = {"GR10", "GR2", "GR"};
  const std::string text = Source(static_cast<int>(state.range(0)));
  const std::string replacement = replacements[state.range(1)];
  for (auto _ : state) {
    TReplaceAllResult result = ReplaceAllBytes(text, 0, 0, "GR1", replacement, {});
    benchmark::DoNotOptimize(result.Text.data());
  }
}
// 114,000 lines: 1.48 MB; 1,140,000 lines: 14.8 MB.
BENCHMARK(BM_ReplaceAllBytes)
    ->ArgsProduct({{114000, 1140000}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

// Through the code editor: the replace dialog's Replace All button, from the start of the text.
// Setting up the text is not measured.
void BM_EditorReplaceAll(benchmark::State& state) {
  TCliPrompts prompts{nullptr, false, nullptr, {}};
  TEnvironment environment(TEnvironmentParts::With(std::nullopt, prompts));
  TForm_CodeEdit* editor = environment.EnsureCodeEditor();
  const QString text = QString::fromStdString(Source(static_cast<int>(state.range(0))));
  editor->Replace();
  TSearchDialog* dialog = editor->ReplaceDialog();
  dialog->FindField()->setText(QStringLiteral("GR1"));
  dialog->ReplaceField()->setText(state.range(1) == 0 ? QStringLiteral("GR10")
                                                      : QStringLiteral("GR2"));
  auto* replaceAll = dialog->findChild<QPushButton*>(QStringLiteral("ReplaceAll"));
  for (auto _ : state) {
    state.PauseTiming();
    editor->Editor()->setPlainText(text);
    state.ResumeTiming();
    replaceAll->click();
  }
}
// 11,400 lines: 148 KB; 114,000 lines: 1.48 MB.
BENCHMARK(BM_EditorReplaceAll)
    ->ArgsProduct({{11400, 114000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  return RunBenchmarksWithRatios(argc, argv, [](const TTimingReporter& report) {
    report.PrintRatio("bytes, longer replacement, 10x text", "BM_ReplaceAllBytes/1140000/0",
                      "BM_ReplaceAllBytes/114000/0");
    report.PrintRatio("bytes, same length, 10x text", "BM_ReplaceAllBytes/1140000/1",
                      "BM_ReplaceAllBytes/114000/1");
    report.PrintRatio("bytes, shorter replacement, 10x text", "BM_ReplaceAllBytes/1140000/2",
                      "BM_ReplaceAllBytes/114000/2");
    report.PrintRatio("editor, longer replacement, 10x text", "BM_EditorReplaceAll/114000/0",
                      "BM_EditorReplaceAll/11400/0");
    report.PrintRatio("editor, same length, 10x text", "BM_EditorReplaceAll/114000/1",
                      "BM_EditorReplaceAll/11400/1");
    std::printf("(linear: about 10)\n");
  });
}

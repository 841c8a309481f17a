// The IDE's Assemble command (Ctrl+F9) on sources of 100,000 lines, from the key to the
// information box "アセンブルが終了しました。", with the real windows on Qt's offscreen platform:
// the main window, the code editor holding the file and the code viewer that the listing fills.
// Each kind of source stresses another part: plain instructions (the assembler), named sections
// (the layout walk), DS 65535 (object code far beyond the memory), 249-byte character
// constants in 255-byte lines (the longest listing rows) and long comments (text conversion). The
// first figure that matters is the worst of them; the event pass after the box (the viewer's first
// paint) is measured apart. The ratio at the end is the worst kind over plain instructions.
//
// Opening the same sources in the code editor is measured too, with the editor's syntax
// colours on and off: the colours must not make a large file slow to open.

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "app/app_manager.h"
#include "app/prompts.h"
#include "bench/timing_report.h"
#include "ui/casl_highlighter.h"
#include "ui/editwin.h"
#include "ui/environment.h"
#include "ui/formmain.h"
#include "ui/qt_window_factory.h"
#include "ui/run_windows.h"
#include "ui/ui_context.h"

namespace {

constexpr int kLines = 100'000;

// Answers every box at once; counts the information boxes.
class TQuietPrompts : public TPrompts {
 public:
  int Informations = 0;
  void Information(const std::string&) override { ++Informations; }
  bool WarningYesNo(const std::string&) override { return true; }
  void Error(const std::string&, int) override {}
  TConfirmAnswer Confirm(const std::string&) override { return TConfirmAnswer::No; }
  void MessageBox(const std::string&, const std::string&, TMessageIcon) override {}
  void Beep() override {}
  std::string ReadInputLine() override { return {}; }
  TPortBits PortInput(int, const TPortBits& bits) override { return bits; }
  void PortOutput(int, const TPortBits&) override {}
};

std::string Numbered(char letter, int number) {
  char text[16];
  std::snprintf(text, sizeof text, "%c%05d", letter, number);
  return text;
}

enum class TKind { kInstructions, kNamedSections, kReservations, kLongConstants, kLongComments };

// kLines lines of the kind, CR LF after each, cp932.
QByteArray Source(TKind kind) {
  std::string text;
  const auto add = [&](const std::string& row) { text += row + "\r\n"; };
  if (kind == TKind::kInstructions) {
    // Programs of 100 lines whose instructions refer to labels of their own program.
    for (int p = 0; p < kLines / 100; ++p) {
      add(Numbered('P', p) + " START");
      for (int i = 0; i < 97; ++i) {
        add(Numbered('L', i) + " LD GR1," + Numbered('L', (i * 37 + 11) % 97) + ",GR2");
      }
      add(" RET");
      add(" END");
    }
    return QByteArray::fromStdString(text);
  }
  // "漢字" in cp932, 60 times: 240 bytes.
  std::string comment;
  for (int k = 0; k < 60; ++k) comment += "\x8A\xBF\x8E\x9A";
  add("P START");
  for (int line = 0; line < kLines - 3; ++line) {
    switch (kind) {
      case TKind::kInstructions: break;
      case TKind::kNamedSections:
        add(line % 2 == 0 ? Numbered('S', line / 2) + " SECT CODE" : " NOP");
        break;
      case TKind::kReservations: add(" DS 65535"); break;
      case TKind::kLongConstants: add(" DC '" + std::string(249, 'x') + "'"); break;
      case TKind::kLongComments: add(" LD GR1,0 ;" + comment); break;
    }
  }
  add(" RET");
  add(" END");
  return QByteArray::fromStdString(text);
}

// The program as the user runs it: manager, windows, the source open in a code editor.
struct TIde {
  QTemporaryDir dir;
  TQuietPrompts prompts;
  std::unique_ptr<TEnvironment> environment;
  TForm_Main* main = nullptr;

  explicit TIde(TKind kind, bool coloring = true) {
    environment = std::make_unique<TEnvironment>(
        TEnvironmentParts::With(dir.filePath("kobune.ini").toStdString(), prompts));
    TAppManager& manager = environment->Manager();
    WriteSyntaxColoringSetting(manager.Settings(), coloring);
    manager.SetExtendedMode(kind == TKind::kNamedSections);
    main = &environment->MakeMainWindow();
    QFile file(Path());
    file.open(QIODevice::WriteOnly);
    file.write(Source(kind));
    file.close();
    environment->Windows().CreateCodeEditor()->OpenFile(Path().toStdString());
    QApplication::processEvents();
  }
  QString Path() const { return dir.filePath("BIG.CAS"); }
  TQtWindowFactory& Windows() { return environment->Windows(); }
};

void BM_Assemble(benchmark::State& state) {
  const auto kind = static_cast<TKind>(state.range(0));
  TIde ide(kind);
  double box = 0;
  double paint = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    ide.main->Execute(TMainCommand::RunAssemble);
    const auto shown = std::chrono::steady_clock::now();
    QApplication::processEvents();
    const auto painted = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>(shown - start).count();
    state.SetIterationTime(seconds);
    box = std::max(box, seconds);
    paint = std::max(paint, std::chrono::duration<double>(painted - shown).count());
  }
  if (ide.prompts.Informations != static_cast<int>(state.iterations())) {
    state.SkipWithError("the source did not assemble");
  }
  state.counters["worst_ms"] = box * 1000;
  state.counters["next_event_pass_ms"] = paint * 1000;
}
BENCHMARK(BM_Assemble)
    ->ArgName("kind")
    ->DenseRange(0, 4)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// File → Open of the source in the editor that already shows it, to the next event pass (the
// editor's first paint of the new text).
void BM_OpenFile(benchmark::State& state) {
  const auto kind = static_cast<TKind>(state.range(0));
  TIde ide(kind, state.range(1) != 0);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    static_cast<TCodeEditorView*>(ide.Windows().CodeEditor())->OpenFile(ide.Path().toStdString());
    QApplication::processEvents();
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}
BENCHMARK(BM_OpenFile)
    ->ArgNames({"kind", "coloring"})
    ->ArgsProduct({{0, 4}, {0, 1}})
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  return RunBenchmarksWithRatios(argc, argv, [](const TTimingReporter& report) {
    static const char* const kNames[] = {"named sections", "DS 65535", "249-byte constants",
                                         "long comments"};
    for (int kind = 1; kind <= 4; ++kind) {
      const std::string text =
          std::string(kNames[kind - 1]) + " / plain instructions (linear: near 1)";
      report.PrintRatio(text.c_str(), "BM_Assemble/kind:" + std::to_string(kind),
                        "BM_Assemble/kind:0");
    }
    report.PrintRatio("open plain instructions, coloured / plain", "BM_OpenFile/kind:0/coloring:1",
                      "BM_OpenFile/kind:0/coloring:0");
    report.PrintRatio("open long comments, coloured / plain", "BM_OpenFile/kind:4/coloring:1",
                      "BM_OpenFile/kind:4/coloring:0");
  });
}

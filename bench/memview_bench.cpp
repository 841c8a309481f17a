// Run (F8) with four memory viewers and the register window open, against Fast run (F9) of the
// same program, with the real windows offscreen, the Qt event pump and the default time slice.
// The program stores a word every four instructions; the viewers trace PC, GR1 (the word being
// stored), the table's label, and nothing.
//
//   BM_RunWithViewers      Run: every store and register write reaches the viewers and the
//                          register window, which show them once a screen frame;
//   BM_FastRunWithViewers  Fast run: the viewers are hidden and the register window closed for
//                          the run, and they come back at its end.
// The ratio at the end: Run over Fast run, as speeds (fast time / run time).

#include <QApplication>
#include <QComboBox>

#include "bench/bench_ide.h"
#include "bench/timing_report.h"
#include "ui/memview.h"

namespace {

// About five million instructions: 5,000 passes that fill a 256-word table.
const TSourceLines kFillProgram = {
    "FILL   START",
    "       LD    GR3,PASSES",
    "AGAIN  LEA   GR1,0",
    "STEP   ST    GR1,TABLE,GR1",
    "       LEA   GR1,1,GR1",
    "       CPA   GR1,SIZE",
    "       JMI   STEP",
    "       SUB   GR3,ONE",
    "       JNZ   AGAIN",
    "       EXIT",
    "TABLE  DS    256",
    "SIZE   DC    256",
    "PASSES DC    5000",
    "ONE    DC    1",
    "       END",
};

void Trace(TForm_MemView& viewer, int item) {
  viewer.TraceBox()->setCurrentIndex(item);
  viewer.SetTrace(item - 1);
}

void OpenViewers(TIde& ide) {
  for (int k = 0; k < 4; ++k) ide.Main().Execute(TMainCommand::ViewMemView);
  const QList<TForm_MemView*> viewers = ide.Windows().MemoryViewers();
  Trace(*viewers[0], 1 + kRegPC);
  Trace(*viewers[1], 1 + 1);  // GR1
  viewers[2]->FillTraceItems();
  Trace(*viewers[2], viewers[2]->TraceBox()->findText(QStringLiteral("TABLE")));
  QCoreApplication::processEvents();
}

void RunToExit(benchmark::State& state, TRunState mode) {
  TIde ide(kFillProgram);
  if (!ide.Ready()) {
    state.SkipWithError("the program did not assemble");
    return;
  }
  OpenViewers(ide);
  if (ide.Windows().MemoryViewers().size() != 4) {
    state.SkipWithError("the viewers did not open");
    return;
  }
  TimeRunsToExit(state, ide, mode);
}

void BM_RunWithViewers(benchmark::State& state) {
  RunToExit(state, TRunState::rsRun);
}
BENCHMARK(BM_RunWithViewers)->Unit(benchmark::kMillisecond);

void BM_FastRunWithViewers(benchmark::State& state) {
  RunToExit(state, TRunState::rsFastRun);
}
BENCHMARK(BM_FastRunWithViewers)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  return RunBenchmarksWithRatios(argc, argv, [](const TTimingReporter& report) {
    report.PrintRatio("four viewers and the register window, run / fast run (target: at least 0.3)",
                      "BM_FastRunWithViewers", "BM_RunWithViewers");
  });
}

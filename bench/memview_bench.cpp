// Run (F8) with four memory viewers and the register window open, against Fast run (F9) of the
// same program, with the real windows offscreen, the Qt event pump and the default time slice.
// The program stores a word every four instructions.
//
//   BM_RunWithViewers/T      Run: every store and register write reaches the viewers and the
//                            register window, which show them once a screen frame;
//   BM_FastRunWithViewers/T  Fast run: the viewers are hidden and the register window closed
//                            for the run, and they come back at its end.
// T is what the viewers trace: 0 PC, GR1 (the word being stored), the table's label and
// nothing; 1 the table's label in one viewer and nothing in the others. A traced register
// follows every write of a register; the rest only marks what changed. The ratios at the end:
// Run over Fast run, as speeds (fast time / run time).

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

void OpenViewers(TIde& ide, bool registerTraces) {
  for (int k = 0; k < 4; ++k) ide.Main().Execute(TMainCommand::ViewMemView);
  const QList<TForm_MemView*> viewers = ide.Windows().MemoryViewers();
  if (registerTraces) {
    Trace(*viewers[0], 1 + kRegPC);
    Trace(*viewers[1], 1 + 1);  // GR1
  }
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
  OpenViewers(ide, state.range(0) == 0);
  if (ide.Windows().MemoryViewers().size() != 4) {
    state.SkipWithError("the viewers did not open");
    return;
  }
  TimeRunsToExit(state, ide, mode);
}

void BM_RunWithViewers(benchmark::State& state) {
  RunToExit(state, TRunState::rsRun);
}
BENCHMARK(BM_RunWithViewers)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_FastRunWithViewers(benchmark::State& state) {
  RunToExit(state, TRunState::rsFastRun);
}
BENCHMARK(BM_FastRunWithViewers)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  return RunBenchmarksWithRatios(argc, argv, [](const TTimingReporter& report) {
    report.PrintRatio(
        "four viewers tracing PC, GR1, a label and nothing, run / fast run (target: at least 0.5)",
        "BM_FastRunWithViewers/0", "BM_RunWithViewers/0");
    report.PrintRatio("four viewers tracing a label and nothing, run / fast run",
                      "BM_FastRunWithViewers/1", "BM_RunWithViewers/1");
  });
}

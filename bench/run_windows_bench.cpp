// The IDE's run modes with the real windows, offscreen, in one run: the main window, the code
// viewer, the register window and the output window, the Qt event pump and the default time
// slice, as the program has them.
//
//   BM_RunWithWindows/P      Run (F8): the register and output windows follow every change;
//   BM_FastRunWithWindows/P  Fast run: the register window is closed for the run (and a new one
//                            opens at its end, as the program does);
//   BM_TraceLatency          one F7 until the views show the new state (the key's handling and
//                            the event pass that paints), in milliseconds;
//   BM_PauseLatency/M        the Pause command during a run of an endless loop in Run (M = 0)
//                            or Fast run (M = 1): from the moment it is due to the loop's stop.
// P is the program of bench_programs.h (0 counting loop, 1 mixed). Ratios at the end: Run over
// Fast run, as speeds (fast time / run time).

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <string>

#include "app/app_manager.h"
#include "bench/bench_ide.h"
#include "bench/bench_programs.h"
#include "bench/timing_report.h"

namespace {

// Loops for ever: the run ends only by a command.
const TSourceLines kEndlessLoop = {
    "LOOPS  START",      "LOOP   LD    GR1,ONE", "       ADD   GR1,ONE",
    "       JMP   LOOP", "ONE    DC    1",       "       END",
};

const TSourceLines& Program(const benchmark::State& state) {
  return state.range(0) == 0 ? kCountingLoop : kMixedProgram;
}

void RunToExit(benchmark::State& state, TRunState mode) {
  TIde ide(Program(state));
  if (!ide.Ready()) {
    state.SkipWithError("the program did not assemble");
    return;
  }
  TimeRunsToExit(state, ide, mode);
}

void BM_RunWithWindows(benchmark::State& state) {
  RunToExit(state, TRunState::rsRun);
}
BENCHMARK(BM_RunWithWindows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_FastRunWithWindows(benchmark::State& state) {
  RunToExit(state, TRunState::rsFastRun);
}
BENCHMARK(BM_FastRunWithWindows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_TraceLatency(benchmark::State& state) {
  TIde ide(kMixedProgram);
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(&ide.Main(), Qt::Key_F7);
    QCoreApplication::processEvents();  // the views paint what changed
    state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) * 1e-9);
    if (ide.Manager().LastRunResult().Steps != 1) {
      state.SkipWithError("F7 did not trace one instruction");
      break;
    }
  }
}
BENCHMARK(BM_TraceLatency)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PauseLatency(benchmark::State& state) {
  TIde ide(kEndlessLoop);
  if (!ide.Ready()) {
    state.SkipWithError("the program did not assemble");
    return;
  }
  const TMainCommand start = state.range(0) == 0 ? TMainCommand::RunRun : TMainCommand::RunFast;
  for (auto _ : state) {
    QElapsedTimer clock;
    qint64 due = 0;
    // The command comes 20 ms into the run; its lateness counts, as a user would feel it.
    QTimer::singleShot(20, &ide.Main(), [&] { ide.Main().Execute(TMainCommand::RunPause); });
    clock.start();
    due = 20'000'000;
    ide.Main().Execute(start);  // returns when the loop has stopped
    const qint64 stopped = clock.nsecsElapsed();
    state.SetIterationTime(static_cast<double>(stopped - due) * 1e-9);
    if (ide.Manager().LastRunResult().Reason != TStopReason::Pause) {
      state.SkipWithError(("the run did not stop by Pause but by " +
                           std::string(StopReasonName(ide.Manager().LastRunResult().Reason)))
                              .c_str());
      break;
    }
  }
}
BENCHMARK(BM_PauseLatency)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  return RunBenchmarksWithRatios(argc, argv, [](const TTimingReporter& report) {
    report.PrintRatio("counting loop, run with windows / fast run (target: at least 0.3)",
                      "BM_FastRunWithWindows/0", "BM_RunWithWindows/0");
    report.PrintRatio("mixed program, run with windows / fast run (target: at least 0.3)",
                      "BM_FastRunWithWindows/1", "BM_RunWithWindows/1");
  });
}

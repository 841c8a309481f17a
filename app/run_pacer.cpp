// The paced Run: the timetable and the wait between two instructions.

#include "app/run_pacer.h"

#include "app/run_engine.h"

std::chrono::steady_clock::time_point TRunPacer::Next(unsigned perSecond) {
  const auto period =
      std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::seconds(1)) /
      perSecond;
  const auto now = clock_();
  if (!due_ || *due_ + period + kMaxLag < now) {
    due_ = now + period;  // the first instruction, or a run that fell behind
  } else {
    *due_ += period;
  }
  return *due_;
}

// After an instruction of a paced Run: the code viewer's mark goes to the next instruction, and
// events are processed until that instruction is due, so that every window shows the step.
// A command given meanwhile (pause, trace, stop, another pace) ends the wait at once; the loop
// then checks the state as after every instruction.
void TRunEngine::WaitForPace(TRunPacer& pacer) {
  if (TCodeViewerView* viewer = links_.CodeViewer())
    viewer->BringLineIntoView(NextInstructionLine());
  const auto due = pacer.Next(runPace_);
  do {
    if (TEventPump* pump = host_.EventPump()) pump->ProcessEventsUntil(due);
  } while (Paced() && !shuttingDown_ && pacer.Now() < due);
}

#include "cli/run_watch.h"

void TRunWatch::RunStopped(const TRunResult& result) {
  result_ = result;
  state_ = CaptureMachineState(Machine(), dump_);
}

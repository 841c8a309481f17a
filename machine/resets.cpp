// The standard reset and the extended reset. Both clear FR before they
// touch the masks, so the scans run by SetMask can start no interrupt.

#include "machine/comet_machine.h"

namespace {

void ResetMasks(TCometMachine& m) {
  for (int k = 0; k < 8; ++k) m.SetMask(k, 1);
  for (int k = 8; k < kMaskLines; ++k) m.SetMask(k, 0);
}

}  // namespace

// Requests, the port latch and memory are left as they are.
void TCometMachine::ResetMachine(TWord entry) {
  for (int n = kRegGR0; n <= kRegGR4; ++n) SetRegister(n, 0);
  SetPC(entry);
  SetFR(0);
  ResetMasks(*this);
}

// GR0..GR4, memory and the port latch are left as they are; every request is cleared.
void TCometMachine::ResetExtendedMachine() {
  SetPC(0);
  SetFR(0);
  ResetMasks(*this);
  for (int k = 0; k < kRequestLines; ++k) SetRequest(k, 0);
}

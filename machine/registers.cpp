// Memory and register set: construction and the notifying mask and request setters.
// The hot accessors (ReadWord, WriteWord, GetRegister, SetRegister, SetPC, SetFR) are inline in
// comet_machine.h.

#include "machine/comet_machine.h"

TWordMemoryStream::TWordMemoryStream(std::size_t wordCount, TMachineHost& host)
    : words_(wordCount, 0), host_(&host) {}

TCometMachine::TCometMachine(TMachineHost& host) : host_(&host), memory_(kMemoryWords, host) {}

void TCometMachine::SetMask(int line, int flag) {
  if (static_cast<unsigned>(line) >= static_cast<unsigned>(kMaskLines)) return;
  TExternalChange change(*this);
  const std::uint8_t f = flag != 0;
  regs_.Mask[line] = f;
  host_->NotifyMask(line, f);
  ScanPendingInterrupts();
}

void TCometMachine::SetRequest(int line, int flag) {
  if (static_cast<unsigned>(line) >= static_cast<unsigned>(kRequestLines)) return;
  TExternalChange change(*this);
  const std::uint8_t f = flag != 0;
  regs_.Request[line] = f;
  host_->NotifyRequest(line, f);
  // Only this line is looked at; other pending lines wait for a mask change, EI or STM.
  if (f == 1 && (regs_.FR & kFlagInterruptEnable) != 0 && regs_.Mask[line] == 0) {
    AcceptInterrupt(line);
  }
}

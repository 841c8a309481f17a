// The extended machine: interrupt acceptance and the instructions INPUT, OUTPUT, EI,
// DI, RETI, LDM, STM, SVC and NOP.
//
// An interrupt is accepted only at these moments: SetRequest(k, 1) for that line, every SetMask
// (scan of all lines), and after EI and STM (scan). Never before an instruction, never after
// RETI or DI.

#include "machine/instruction_set.h"
#include "machine/system_area.h"

namespace {

using I = TInstructionSet;

bool InterruptsEnabled(const TCometMachine& m) {
  return (m.GetFR() & kFlagInterruptEnable) != 0;
}

void DisableInterrupts(TCometMachine& m) {
  if (InterruptsEnabled(m)) m.SetFR(static_cast<TWord>(m.GetFR() - kFlagInterruptEnable));
}

}  // namespace

void TInstructionSet::PushFrame(TCometMachine& m, TWord returnPC) {
  const TWord sp = m.GetRegister(kRegGR4);
  m.WriteWord(Wrap(sp - 1u), m.GetRegister(kRegGR0));
  m.WriteWord(Wrap(sp - 2u), m.GetFR());
  m.WriteWord(Wrap(sp - 3u), returnPC);
  m.SetRegister(kRegGR4, Wrap(sp - 3u));
}

void TCometMachine::AcceptInterrupt(int line) {
  SetFR(static_cast<TWord>(regs_.FR - kFlagInterruptEnable));  // the frame saves IE cleared
  I::PushFrame(*this, regs_.PC);
  SetPC(ReadWord(static_cast<TWord>(kInterruptVectorBase + line)));
  SetRequest(line, 0);
}

void TCometMachine::ScanPendingInterrupts() {
  if ((regs_.FR & kFlagInterruptEnable) == 0) return;
  for (int k = 0; k < kRequestLines; ++k) {
    if (regs_.Mask[k] == 0 && regs_.Request[k] == 1) {
      AcceptInterrupt(k);
      return;
    }
  }
}

void I::EI(TCometMachine& m, TOperands) {
  m.SetFR(m.GetFR() | kFlagInterruptEnable);
  AdvancePC(m);
  m.ScanPendingInterrupts();  // an interrupt taken here returns to the next instruction
}

void I::DI(TCometMachine& m, TOperands) {
  DisableInterrupts(m);
  AdvancePC(m);
}

// Restores PC, FR (zero, sign and IE only), GR0 and SP; takes no pending interrupt.
void I::RETI(TCometMachine& m, TOperands) {
  m.SetPC(m.ReadData(m.GetRegister(kRegGR4)));
  m.SetFR(m.ReadData(Wrap(m.GetRegister(kRegGR4) + 1u)) & 7u);
  m.SetRegister(kRegGR0, m.ReadData(Wrap(m.GetRegister(kRegGR4) + 2u)));
  m.SetRegister(kRegGR4, Wrap(m.GetRegister(kRegGR4) + 3u));
}

// The frame keeps IE as it was; IE is cleared after the jump.
void I::SVC(TCometMachine& m, TOperands) {
  PushFrame(m, Wrap(m.GetPC() + 2u));
  m.SetPC(m.ReadWord(kSvcVector));
  DisableInterrupts(m);
}

// reg := Mask[0..7] in bits 15..8, built one set bit at a time (k = 7 down to 0).
void I::LDM(TCometMachine& m, TOperands o) {
  const int gr = static_cast<int>(o.gr());
  TWord r = 0;
  m.SetRegister(gr, r);
  for (int k = 7; k >= 0; --k) {
    if (m.GetMask(k) == 1) {
      r = static_cast<TWord>(r + (0x8000u >> k));
      m.SetRegister(gr, r);
    }
  }
  AdvancePC(m);
}

// Mask[k] := bit 15 - k of reg for k = 7 down to 0, with interrupts held off meanwhile; then FR
// is restored and the pending lines are scanned.
void I::STM(TCometMachine& m, TOperands o) {
  const TWord f = m.GetFR();
  DisableInterrupts(m);
  const TWord r = m.GetRegister(static_cast<int>(o.gr()));  // read after IE was cleared
  for (int k = 7; k >= 0; --k) m.SetMask(k, (r >> (15 - k)) & 1u);
  m.SetFR(f);
  AdvancePC(m);
  m.ScanPendingInterrupts();
}

// Stays on itself until an interrupt moves PC.
void I::NOP(TCometMachine&, TOperands) {}

void I::INPUT(TCometMachine& m, TOperands o) {
  m.portNumber_ = o.adr & 0xFFu;
  // After a step back the journal gives the bits the user set before.
  TMachineJournal* journal = m.Journal();
  TPortBits bits;
  if (journal && journal->Open() && journal->TakeReplayPort(bits)) {
    m.portBits_ = bits;
  } else {
    m.portBits_ = m.Host().InputPort(m.portNumber_, m.portBits_);
  }
  for (auto& bit : m.portBits_) bit = bit != 0;
  if (journal && journal->Open()) journal->NotePort(m.portBits_);
  TWord r = 0;
  m.SetRegister(kRegGR0, r);
  unsigned parity = 0;
  unsigned weight = 1;
  for (int i = 15; i >= 0; --i) {
    parity ^= m.portBits_[i];
    if (m.portBits_[i]) {
      r = static_cast<TWord>(r + weight);
      m.SetRegister(kRegGR0, r);
    }
    weight *= 2;
  }
  AdvancePC(m);
  if (m.portBits_[kParityBit] != parity) {
    // Parity trap, whatever IE and the mask say; returns to the instruction after INPUT.
    PushFrame(m, m.GetPC());
    m.SetPC(m.ReadWord(kParityVector));
    DisableInterrupts(m);
  }
}

void I::OUTPUT(TCometMachine& m, TOperands o) {
  m.portNumber_ = o.adr & 0xFFu;
  const TWord gr0 = m.GetRegister(kRegGR0);
  std::uint8_t parity = 0;
  for (int i = 15; i >= 0; --i) {
    m.portBits_[i] = (gr0 >> (15 - i)) & 1u;
    parity ^= m.portBits_[i];
  }
  m.portBits_[kParityBit] = parity;
  m.Host().OutputPort(m.portNumber_, m.portBits_);
  AdvancePC(m);
}

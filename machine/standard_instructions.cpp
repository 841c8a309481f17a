// The standard COMET instructions.
//
// Order inside an instruction: EA from the registers as they were, memory read, register write,
// FR, PC; PUSH and CALL move SP before forming EA. Each action works on a local copy of its
// register (GetRegister) and writes every result through SetRegister, so fields 5..15 follow the
// rules of comet_machine.h without special cases.

#include "machine/instruction_set.h"

namespace {

using I = TInstructionSet;

int Reg(const TOperands& o) {
  return static_cast<int>(o.gr());
}

// reg := f(reg, m); FR from the result; PC + 2.
template <typename F>
void Arithmetic(TCometMachine& m, const TOperands& o, F f) {
  const TWord value = m.ReadWord(I::EffectiveAddress(m, o));
  const TWord r = static_cast<TWord>(f(m.GetRegister(Reg(o)), value));
  m.SetRegister(Reg(o), r);
  I::SetFlagsFrom(m, r);
  I::AdvancePC(m);
}

// FR := (FR AND 4) OR 2 if less, 1 if equal, 0 if greater; PC + 2.
template <typename T>
void Compare(TCometMachine& m, const TOperands& o) {
  const T value = static_cast<T>(m.ReadWord(I::EffectiveAddress(m, o)));
  const T reg = static_cast<T>(m.GetRegister(Reg(o)));
  const TWord relation = reg < value ? kFlagSign : reg == value ? kFlagZero : 0;
  m.SetFR(static_cast<TWord>((m.GetFR() & kFlagInterruptEnable) | relation));
  I::AdvancePC(m);
}

// reg := f(reg, n) with n the full 16-bit EA; FR from the result; PC + 2.
template <typename F>
void Shift(TCometMachine& m, const TOperands& o, F f) {
  const unsigned n = I::EffectiveAddress(m, o);
  const TWord r = static_cast<TWord>(f(m.GetRegister(Reg(o)), n));
  m.SetRegister(Reg(o), r);
  I::SetFlagsFrom(m, r);
  I::AdvancePC(m);
}

void JumpIf(TCometMachine& m, const TOperands& o, bool taken) {
  if (taken) {
    m.SetPC(I::EffectiveAddress(m, o));
  } else {
    I::AdvancePC(m);
  }
}

}  // namespace

void I::LD(TCometMachine& m, TOperands o) {
  m.SetRegister(Reg(o), m.ReadWord(EffectiveAddress(m, o)));
  AdvancePC(m);
}

void I::ST(TCometMachine& m, TOperands o) {
  m.WriteWord(EffectiveAddress(m, o), m.GetRegister(Reg(o)));
  AdvancePC(m);
}

void I::LEA(TCometMachine& m, TOperands o) {
  const TWord r = EffectiveAddress(m, o);
  m.SetRegister(Reg(o), r);
  SetFlagsFrom(m, r);
  AdvancePC(m);
}

void I::ADD(TCometMachine& m, TOperands o) {
  Arithmetic(m, o, [](unsigned a, unsigned b) { return a + b; });
}
void I::SUB(TCometMachine& m, TOperands o) {
  Arithmetic(m, o, [](unsigned a, unsigned b) { return a - b; });
}
void I::AND(TCometMachine& m, TOperands o) {
  Arithmetic(m, o, [](unsigned a, unsigned b) { return a & b; });
}
void I::OR(TCometMachine& m, TOperands o) {
  Arithmetic(m, o, [](unsigned a, unsigned b) { return a | b; });
}
void I::EOR(TCometMachine& m, TOperands o) {
  Arithmetic(m, o, [](unsigned a, unsigned b) { return a ^ b; });
}

void I::CPA(TCometMachine& m, TOperands o) {
  Compare<std::int16_t>(m, o);
}
void I::CPL(TCometMachine& m, TOperands o) {
  Compare<std::uint16_t>(m, o);
}

// The sign stays; bits shifted up into (or beyond) bit 15 are lost.
void I::SLA(TCometMachine& m, TOperands o) {
  Shift(m, o, [](unsigned reg, unsigned n) {
    const unsigned shifted = n >= 15 ? 0 : (reg << n) & 0x7FFFu;
    return (reg & 0x8000u) | shifted;
  });
}

// One place at a time, each step through SetRegister, so that viewers see every value.
void I::SRA(TCometMachine& m, TOperands o) {
  const unsigned n = EffectiveAddress(m, o);
  TWord r = m.GetRegister(Reg(o));
  const TWord sign = r & 0x8000;
  for (unsigned step = 0; step < n; ++step) {
    r = static_cast<TWord>((r >> 1) | sign);
    m.SetRegister(Reg(o), r);
  }
  SetFlagsFrom(m, r);
  AdvancePC(m);
}

void I::SLL(TCometMachine& m, TOperands o) {
  Shift(m, o, [](unsigned reg, unsigned n) { return n >= 16 ? 0u : reg << n; });
}
void I::SRL(TCometMachine& m, TOperands o) {
  Shift(m, o, [](unsigned reg, unsigned n) { return n >= 16 ? 0u : reg >> n; });
}

void I::JPZ(TCometMachine& m, TOperands o) {
  JumpIf(m, o, (m.GetFR() & kFlagSign) == 0);
}
void I::JMI(TCometMachine& m, TOperands o) {
  JumpIf(m, o, (m.GetFR() & kFlagSign) != 0);
}
void I::JNZ(TCometMachine& m, TOperands o) {
  JumpIf(m, o, (m.GetFR() & kFlagZero) == 0);
}
void I::JZE(TCometMachine& m, TOperands o) {
  JumpIf(m, o, (m.GetFR() & kFlagZero) != 0);
}
void I::JMP(TCometMachine& m, TOperands o) {
  JumpIf(m, o, true);
}

// SP moves first, so an index GR4 contributes the decremented value.
void I::PUSH(TCometMachine& m, TOperands o) {
  m.SetRegister(kRegGR4, Wrap(m.GetRegister(kRegGR4) - 1u));
  const TWord ea = EffectiveAddress(m, o);
  m.WriteWord(m.GetRegister(kRegGR4), ea);
  AdvancePC(m);
}

// SP is read again after the load, so POP GR4 leaves the loaded word + 1.
void I::POP(TCometMachine& m, TOperands o) {
  m.SetRegister(Reg(o), m.ReadWord(m.GetRegister(kRegGR4)));
  m.SetRegister(kRegGR4, Wrap(m.GetRegister(kRegGR4) + 1u));
  AdvancePC(m);
}

void I::CALL(TCometMachine& m, TOperands o) {
  m.SetRegister(kRegGR4, Wrap(m.GetRegister(kRegGR4) - 1u));
  m.WriteWord(m.GetRegister(kRegGR4), Wrap(m.GetPC() + 2u));
  m.SetPC(EffectiveAddress(m, o));
}

void I::RET(TCometMachine& m, TOperands) {
  m.SetPC(m.ReadWord(m.GetRegister(kRegGR4)));
  m.SetRegister(kRegGR4, Wrap(m.GetRegister(kRegGR4) + 1u));
}

// FR := exactly 8; PC stays. Run control ends the run on the end bit.
void I::EXIT(TCometMachine& m, TOperands) {
  m.SetFR(kFlagEnd);
}

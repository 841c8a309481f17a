#pragma once

// The standard COMET instructions, as templates over the notification policy N (see
// machine/instruction_set.h).
//
// Order inside an instruction: EA from the registers as they were, memory read, register write,
// FR, PC; PUSH and CALL move SP before forming EA. Each action works on a local copy of its
// register (GetRegister) and writes every result through SetRegisterAs, so fields 5..15 follow
// the rules of comet_machine.h without special cases.

#include "machine/instruction_set.h"

// reg := f(reg, m); FR from the result; PC + 2.
template <typename N, typename F>
void TInstructionSet::Arithmetic(TCometMachine& m, const TOperands& o, F f) {
  const TWord value = m.ReadWord(EffectiveAddress(m, o));
  const TWord r = static_cast<TWord>(f(m.GetRegister(Reg(o)), value));
  m.SetRegisterAs<N>(Reg(o), r);
  SetFlagsFrom<N>(m, r);
  AdvancePC<N>(m);
}

// FR := (FR AND 4) OR 2 if less, 1 if equal, 0 if greater; PC + 2.
template <typename N, typename T>
void TInstructionSet::Compare(TCometMachine& m, const TOperands& o) {
  const T value = static_cast<T>(m.ReadWord(EffectiveAddress(m, o)));
  const T reg = static_cast<T>(m.GetRegister(Reg(o)));
  const TWord relation = reg < value ? kFlagSign : reg == value ? kFlagZero : 0;
  m.SetFRAs<N>(static_cast<TWord>((m.GetFR() & kFlagInterruptEnable) | relation));
  AdvancePC<N>(m);
}

// reg := f(reg, n) with n the full 16-bit EA; FR from the result; PC + 2.
template <typename N, typename F>
void TInstructionSet::Shift(TCometMachine& m, const TOperands& o, F f) {
  const unsigned n = EffectiveAddress(m, o);
  const TWord r = static_cast<TWord>(f(m.GetRegister(Reg(o)), n));
  m.SetRegisterAs<N>(Reg(o), r);
  SetFlagsFrom<N>(m, r);
  AdvancePC<N>(m);
}

template <typename N>
void TInstructionSet::JumpIf(TCometMachine& m, const TOperands& o, bool taken) {
  if (taken) {
    m.SetRegisterAs<N>(kRegPC, EffectiveAddress(m, o));
  } else {
    AdvancePC<N>(m);
  }
}

template <typename N>
void TInstructionSet::LD(TCometMachine& m, TOperands o) {
  m.SetRegisterAs<N>(Reg(o), m.ReadWord(EffectiveAddress(m, o)));
  AdvancePC<N>(m);
}

template <typename N>
void TInstructionSet::ST(TCometMachine& m, TOperands o) {
  m.WriteWordAs<N>(EffectiveAddress(m, o), m.GetRegister(Reg(o)));
  AdvancePC<N>(m);
}

template <typename N>
void TInstructionSet::LEA(TCometMachine& m, TOperands o) {
  const TWord r = EffectiveAddress(m, o);
  m.SetRegisterAs<N>(Reg(o), r);
  SetFlagsFrom<N>(m, r);
  AdvancePC<N>(m);
}

template <typename N>
void TInstructionSet::ADD(TCometMachine& m, TOperands o) {
  Arithmetic<N>(m, o, [](unsigned a, unsigned b) { return a + b; });
}
template <typename N>
void TInstructionSet::SUB(TCometMachine& m, TOperands o) {
  Arithmetic<N>(m, o, [](unsigned a, unsigned b) { return a - b; });
}
template <typename N>
void TInstructionSet::AND(TCometMachine& m, TOperands o) {
  Arithmetic<N>(m, o, [](unsigned a, unsigned b) { return a & b; });
}
template <typename N>
void TInstructionSet::OR(TCometMachine& m, TOperands o) {
  Arithmetic<N>(m, o, [](unsigned a, unsigned b) { return a | b; });
}
template <typename N>
void TInstructionSet::EOR(TCometMachine& m, TOperands o) {
  Arithmetic<N>(m, o, [](unsigned a, unsigned b) { return a ^ b; });
}

template <typename N>
void TInstructionSet::CPA(TCometMachine& m, TOperands o) {
  Compare<N, std::int16_t>(m, o);
}
template <typename N>
void TInstructionSet::CPL(TCometMachine& m, TOperands o) {
  Compare<N, std::uint16_t>(m, o);
}

// The sign stays; bits shifted up into (or beyond) bit 15 are lost.
template <typename N>
void TInstructionSet::SLA(TCometMachine& m, TOperands o) {
  Shift<N>(m, o, [](unsigned reg, unsigned n) {
    const unsigned shifted = n >= 15 ? 0 : (reg << n) & 0x7FFFu;
    return (reg & 0x8000u) | shifted;
  });
}

// One place at a time, each step through SetRegister, so that viewers see every value.
template <typename N>
void TInstructionSet::SRA(TCometMachine& m, TOperands o) {
  const unsigned n = EffectiveAddress(m, o);
  TWord r = m.GetRegister(Reg(o));
  const TWord sign = r & 0x8000;
  for (unsigned step = 0; step < n; ++step) {
    r = static_cast<TWord>((r >> 1) | sign);
    m.SetRegisterAs<N>(Reg(o), r);
  }
  SetFlagsFrom<N>(m, r);
  AdvancePC<N>(m);
}

template <typename N>
void TInstructionSet::SLL(TCometMachine& m, TOperands o) {
  Shift<N>(m, o, [](unsigned reg, unsigned n) { return n >= 16 ? 0u : reg << n; });
}
template <typename N>
void TInstructionSet::SRL(TCometMachine& m, TOperands o) {
  Shift<N>(m, o, [](unsigned reg, unsigned n) { return n >= 16 ? 0u : reg >> n; });
}

template <typename N>
void TInstructionSet::JPZ(TCometMachine& m, TOperands o) {
  JumpIf<N>(m, o, (m.GetFR() & kFlagSign) == 0);
}
template <typename N>
void TInstructionSet::JMI(TCometMachine& m, TOperands o) {
  JumpIf<N>(m, o, (m.GetFR() & kFlagSign) != 0);
}
template <typename N>
void TInstructionSet::JNZ(TCometMachine& m, TOperands o) {
  JumpIf<N>(m, o, (m.GetFR() & kFlagZero) == 0);
}
template <typename N>
void TInstructionSet::JZE(TCometMachine& m, TOperands o) {
  JumpIf<N>(m, o, (m.GetFR() & kFlagZero) != 0);
}
template <typename N>
void TInstructionSet::JMP(TCometMachine& m, TOperands o) {
  JumpIf<N>(m, o, true);
}

// SP moves first, so an index GR4 contributes the decremented value.
template <typename N>
void TInstructionSet::PUSH(TCometMachine& m, TOperands o) {
  m.SetRegisterAs<N>(kRegGR4, Wrap(m.GetRegister(kRegGR4) - 1u));
  const TWord ea = EffectiveAddress(m, o);
  m.WriteWordAs<N>(m.GetRegister(kRegGR4), ea);
  AdvancePC<N>(m);
}

// SP is read again after the load, so POP GR4 leaves the loaded word + 1.
template <typename N>
void TInstructionSet::POP(TCometMachine& m, TOperands o) {
  m.SetRegisterAs<N>(Reg(o), m.ReadWord(m.GetRegister(kRegGR4)));
  m.SetRegisterAs<N>(kRegGR4, Wrap(m.GetRegister(kRegGR4) + 1u));
  AdvancePC<N>(m);
}

template <typename N>
void TInstructionSet::CALL(TCometMachine& m, TOperands o) {
  m.SetRegisterAs<N>(kRegGR4, Wrap(m.GetRegister(kRegGR4) - 1u));
  m.WriteWordAs<N>(m.GetRegister(kRegGR4), Wrap(m.GetPC() + 2u));
  m.SetRegisterAs<N>(kRegPC, EffectiveAddress(m, o));
}

template <typename N>
void TInstructionSet::RET(TCometMachine& m, TOperands) {
  m.SetRegisterAs<N>(kRegPC, m.ReadWord(m.GetRegister(kRegGR4)));
  m.SetRegisterAs<N>(kRegGR4, Wrap(m.GetRegister(kRegGR4) + 1u));
}

// FR := exactly 8; PC stays. Run control ends the run on the end bit.
template <typename N>
void TInstructionSet::EXIT(TCometMachine& m, TOperands) {
  m.SetFRAs<N>(kFlagEnd);
}

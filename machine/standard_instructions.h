#pragma once

// The standard COMET instructions, as templates over the core C they work on (see
// machine/instruction_set.h).
//
// Order inside an instruction: EA from the registers as they were, memory read, register write,
// FR, PC; PUSH and CALL move SP before forming EA. Each action works on a local copy of its
// register (GetRegister) and writes every result through SetRegister, so fields 5..15 follow
// the rules of comet_machine.h without special cases.

#include "machine/instruction_set.h"

// reg := f(reg, m); FR from the result; PC + 2.
template <typename C, typename O, typename F>
void TInstructionSet::Arithmetic(C& m, const O& o, F f) {
  const TWord value = m.ReadWord(EffectiveAddress(m, o));
  const TWord r = static_cast<TWord>(f(m.GetRegister(Reg(o)), value));
  m.SetRegister(Reg(o), r);
  SetFlagsFrom(m, r);
  AdvancePC(m);
}

// FR := (FR AND 4) OR 2 if less, 1 if equal, 0 if greater; PC + 2.
template <typename C, typename T, typename O>
void TInstructionSet::Compare(C& m, const O& o) {
  const T value = static_cast<T>(m.ReadWord(EffectiveAddress(m, o)));
  const T reg = static_cast<T>(m.GetRegister(Reg(o)));
  const TWord relation = reg < value ? kFlagSign : reg == value ? kFlagZero : 0;
  m.SetFR(static_cast<TWord>((m.GetFR() & kFlagInterruptEnable) | relation));
  AdvancePC(m);
}

// reg := f(reg, n) with n the full 16-bit EA; FR from the result; PC + 2.
template <typename C, typename O, typename F>
void TInstructionSet::Shift(C& m, const O& o, F f) {
  const unsigned n = EffectiveAddress(m, o);
  const TWord r = static_cast<TWord>(f(m.GetRegister(Reg(o)), n));
  m.SetRegister(Reg(o), r);
  SetFlagsFrom(m, r);
  AdvancePC(m);
}

template <typename C, typename O>
void TInstructionSet::JumpIf(C& m, const O& o, bool taken) {
  if (taken) {
    m.SetRegister(kRegPC, EffectiveAddress(m, o));
  } else {
    AdvancePC(m);
  }
}

template <typename C, typename O>
void TInstructionSet::LD(C& m, O o) {
  m.SetRegister(Reg(o), m.ReadWord(EffectiveAddress(m, o)));
  AdvancePC(m);
}

template <typename C, typename O>
void TInstructionSet::ST(C& m, O o) {
  m.WriteWord(EffectiveAddress(m, o), m.GetRegister(Reg(o)));
  AdvancePC(m);
}

template <typename C, typename O>
void TInstructionSet::LEA(C& m, O o) {
  const TWord r = EffectiveAddress(m, o);
  m.SetRegister(Reg(o), r);
  SetFlagsFrom(m, r);
  AdvancePC(m);
}

template <typename C, typename O>
void TInstructionSet::ADD(C& m, O o) {
  Arithmetic(m, o, [](unsigned a, unsigned b) { return a + b; });
}
template <typename C, typename O>
void TInstructionSet::SUB(C& m, O o) {
  Arithmetic(m, o, [](unsigned a, unsigned b) { return a - b; });
}
template <typename C, typename O>
void TInstructionSet::AND(C& m, O o) {
  Arithmetic(m, o, [](unsigned a, unsigned b) { return a & b; });
}
template <typename C, typename O>
void TInstructionSet::OR(C& m, O o) {
  Arithmetic(m, o, [](unsigned a, unsigned b) { return a | b; });
}
template <typename C, typename O>
void TInstructionSet::EOR(C& m, O o) {
  Arithmetic(m, o, [](unsigned a, unsigned b) { return a ^ b; });
}

template <typename C, typename O>
void TInstructionSet::CPA(C& m, O o) {
  Compare<C, std::int16_t>(m, o);
}
template <typename C, typename O>
void TInstructionSet::CPL(C& m, O o) {
  Compare<C, std::uint16_t>(m, o);
}

// The sign stays; bits shifted up into (or beyond) bit 15 are lost.
template <typename C, typename O>
void TInstructionSet::SLA(C& m, O o) {
  Shift(m, o, [](unsigned reg, unsigned n) {
    const unsigned shifted = n >= 15 ? 0 : (reg << n) & 0x7FFFu;
    return (reg & 0x8000u) | shifted;
  });
}

// One place at a time, each step through SetRegister, so that viewers see every value.
template <typename C, typename O>
void TInstructionSet::SRA(C& m, O o) {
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

template <typename C, typename O>
void TInstructionSet::SLL(C& m, O o) {
  Shift(m, o, [](unsigned reg, unsigned n) { return n >= 16 ? 0u : reg << n; });
}
template <typename C, typename O>
void TInstructionSet::SRL(C& m, O o) {
  Shift(m, o, [](unsigned reg, unsigned n) { return n >= 16 ? 0u : reg >> n; });
}

template <typename C, typename O>
void TInstructionSet::JPZ(C& m, O o) {
  JumpIf(m, o, (m.GetFR() & kFlagSign) == 0);
}
template <typename C, typename O>
void TInstructionSet::JMI(C& m, O o) {
  JumpIf(m, o, (m.GetFR() & kFlagSign) != 0);
}
template <typename C, typename O>
void TInstructionSet::JNZ(C& m, O o) {
  JumpIf(m, o, (m.GetFR() & kFlagZero) == 0);
}
template <typename C, typename O>
void TInstructionSet::JZE(C& m, O o) {
  JumpIf(m, o, (m.GetFR() & kFlagZero) != 0);
}
template <typename C, typename O>
void TInstructionSet::JMP(C& m, O o) {
  JumpIf(m, o, true);
}

// SP moves first, so an index GR4 contributes the decremented value.
template <typename C, typename O>
void TInstructionSet::PUSH(C& m, O o) {
  m.SetRegister(kRegGR4, Wrap(m.GetRegister(kRegGR4) - 1u));
  const TWord ea = EffectiveAddress(m, o);
  m.WriteWord(m.GetRegister(kRegGR4), ea);
  AdvancePC(m);
}

// SP is read again after the load, so POP GR4 leaves the loaded word + 1.
template <typename C, typename O>
void TInstructionSet::POP(C& m, O o) {
  m.SetRegister(Reg(o), m.ReadWord(m.GetRegister(kRegGR4)));
  m.SetRegister(kRegGR4, Wrap(m.GetRegister(kRegGR4) + 1u));
  AdvancePC(m);
}

template <typename C, typename O>
void TInstructionSet::CALL(C& m, O o) {
  m.SetRegister(kRegGR4, Wrap(m.GetRegister(kRegGR4) - 1u));
  m.WriteWord(m.GetRegister(kRegGR4), Wrap(m.GetPC() + 2u));
  m.SetRegister(kRegPC, EffectiveAddress(m, o));
}

template <typename C, typename O>
void TInstructionSet::RET(C& m, O) {
  m.SetRegister(kRegPC, m.ReadWord(m.GetRegister(kRegGR4)));
  m.SetRegister(kRegGR4, Wrap(m.GetRegister(kRegGR4) + 1u));
}

// FR := exactly 8; PC stays. Run control ends the run on the end bit.
template <typename C, typename O>
void TInstructionSet::EXIT(C& m, O) {
  m.SetFR(kFlagEnd);
}

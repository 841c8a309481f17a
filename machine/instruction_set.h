#pragma once

// Internal to comet_machine: the actions of the instruction cycle, one function per instruction,
// grouped by concern (standard, console, extended). Each action ends by setting PC.
//
// The standard instructions are templates over the notification policy N (TAskHost or
// TFixedWants, machine/comet_machine.h), so that the single instruction cycle and a run of
// cycles share one definition of each; they live in standard_instructions.h. The console and
// extended instructions always ask the host.

#include "machine/comet_machine.h"

// An instruction's two words, with its fields decoded where an action uses them. Both
// members are full-width, so the struct travels in one register: decoding every field up front
// (or keeping a 16-bit member) made the compiler spill and reload it on every instruction.
struct TOperands {
  std::uint32_t word;  // first word: operation code, GR field, XR field
  std::uint32_t adr;   // second word: address, count or port operand (0..0xFFFF)

  unsigned gr() const { return (word >> 4) & 0xFu; }
  unsigned xr() const { return word & 0xFu; }
};

struct TInstructionSet {
  // Helpers shared by the actions.
  static TWord Wrap(unsigned value) { return static_cast<TWord>(value); }
  static TWord EffectiveAddress(const TCometMachine& m, const TOperands& o) {
    const unsigned xr = o.xr();
    return xr == 0 ? static_cast<TWord>(o.adr) : Wrap(o.adr + m.GetRegister(static_cast<int>(xr)));
  }
  // Flag rule: IE kept, sign and zero from r, every other bit 0.
  template <typename N = TAskHost>
  static void SetFlagsFrom(TCometMachine& m, TWord r) {
    m.SetFRAs<N>(static_cast<TWord>((m.GetFR() & kFlagInterruptEnable) |
                                    ((r & 0x8000) ? kFlagSign : 0) | (r == 0 ? kFlagZero : 0)));
  }
  template <typename N = TAskHost>
  static void AdvancePC(TCometMachine& m, unsigned words = 2) {
    m.SetRegisterAs<N>(kRegPC, Wrap(m.GetPC() + words));
  }
  static int Reg(const TOperands& o) { return static_cast<int>(o.gr()); }
  // The shapes shared by several standard instructions (standard_instructions.h).
  template <typename N, typename F>
  static void Arithmetic(TCometMachine& m, const TOperands& o, F f);
  template <typename N, typename T>
  static void Compare(TCometMachine& m, const TOperands& o);
  template <typename N, typename F>
  static void Shift(TCometMachine& m, const TOperands& o, F f);
  template <typename N>
  static void JumpIf(TCometMachine& m, const TOperands& o, bool taken);
  // Pushes the three-word frame (GR0, FR, return PC) used by interrupts, SVC and the parity trap.
  static void PushFrame(TCometMachine& m, TWord returnPC);

  // standard_instructions.h
  template <typename N>
  static void LD(TCometMachine& m, TOperands o);
  template <typename N>
  static void ST(TCometMachine& m, TOperands o);
  template <typename N>
  static void LEA(TCometMachine& m, TOperands o);
  template <typename N>
  static void ADD(TCometMachine& m, TOperands o);
  template <typename N>
  static void SUB(TCometMachine& m, TOperands o);
  template <typename N>
  static void AND(TCometMachine& m, TOperands o);
  template <typename N>
  static void OR(TCometMachine& m, TOperands o);
  template <typename N>
  static void EOR(TCometMachine& m, TOperands o);
  template <typename N>
  static void CPA(TCometMachine& m, TOperands o);
  template <typename N>
  static void CPL(TCometMachine& m, TOperands o);
  template <typename N>
  static void SLA(TCometMachine& m, TOperands o);
  template <typename N>
  static void SRA(TCometMachine& m, TOperands o);
  template <typename N>
  static void SLL(TCometMachine& m, TOperands o);
  template <typename N>
  static void SRL(TCometMachine& m, TOperands o);
  template <typename N>
  static void JPZ(TCometMachine& m, TOperands o);
  template <typename N>
  static void JMI(TCometMachine& m, TOperands o);
  template <typename N>
  static void JNZ(TCometMachine& m, TOperands o);
  template <typename N>
  static void JZE(TCometMachine& m, TOperands o);
  template <typename N>
  static void JMP(TCometMachine& m, TOperands o);
  template <typename N>
  static void PUSH(TCometMachine& m, TOperands o);
  template <typename N>
  static void POP(TCometMachine& m, TOperands o);
  template <typename N>
  static void CALL(TCometMachine& m, TOperands o);
  template <typename N>
  static void RET(TCometMachine& m, TOperands o);
  template <typename N>
  static void EXIT(TCometMachine& m, TOperands o);

  // console_instructions.cpp
  static void IN(TCometMachine& m, TOperands o);
  static void OUT(TCometMachine& m, TOperands o);

  // extended_instructions.cpp
  static void INPUT(TCometMachine& m, TOperands o);
  static void OUTPUT(TCometMachine& m, TOperands o);
  static void EI(TCometMachine& m, TOperands o);
  static void DI(TCometMachine& m, TOperands o);
  static void RETI(TCometMachine& m, TOperands o);
  static void LDM(TCometMachine& m, TOperands o);
  static void STM(TCometMachine& m, TOperands o);
  static void SVC(TCometMachine& m, TOperands o);
  static void NOP(TCometMachine& m, TOperands o);
};

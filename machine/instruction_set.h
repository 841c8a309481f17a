#pragma once

// Internal to comet_machine: the actions of the instruction cycle, one function per instruction,
// grouped by concern (standard, console, extended). Each action ends by setting PC.
//
// The standard instructions are templates over the core they work on (below), so that the
// single instruction cycle and a run of cycles share one definition of each; they live in
// standard_instructions.h. The console and extended instructions work on the machine.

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

// An instruction decoded ahead for a run of cycles (instruction_cycle.cpp): its GR and XR
// fields are known to name GR0..GR4, so that neither needs a range check when it runs.
struct TDecodedOperands {
  std::uint32_t adr;
  std::uint32_t gr;  // 0..4
  std::uint32_t xr;  // 0 (no index) or 1..4
};

// The standard instructions work on operands O (TOperands or TDecodedOperands) and a core C:
// the machine itself (which asks the host at every write), TFixedCore (notifications fixed for
// a run of cycles) or TLocalCore (machine state in locals, no notifications), both in
// instruction_cycle.cpp. Each offers GetRegister, SetRegister, GetPC, GetFR, SetFR, ReadWord
// and WriteWord with the machine's meaning.
struct TInstructionSet {
  // Helpers shared by the actions.
  static TWord Wrap(unsigned value) { return static_cast<TWord>(value); }
  template <typename C>
  [[gnu::always_inline]] static inline TWord EffectiveAddress(const C& m, const TOperands& o) {
    const unsigned xr = o.xr();
    return xr == 0 ? static_cast<TWord>(o.adr) : Wrap(o.adr + m.GetRegister(static_cast<int>(xr)));
  }
  template <typename C>
  [[gnu::always_inline]] static inline TWord EffectiveAddress(const C& m,
                                                              const TDecodedOperands& o) {
    // A branch rather than an add of a register that reads 0: the jumps' next PC then waits for
    // no second load.
    if (o.xr > kRegGR4) __builtin_unreachable();
    return o.xr == 0 ? static_cast<TWord>(o.adr)
                     : Wrap(o.adr + m.GetRegister(static_cast<int>(o.xr)));
  }
  // Flag rule: IE kept, sign and zero from r, every other bit 0.
  template <typename C>
  [[gnu::always_inline]] static inline void SetFlagsFrom(C& m, TWord r) {
    m.SetFR(static_cast<TWord>((m.GetFR() & kFlagInterruptEnable) | ((r & 0x8000) ? kFlagSign : 0) |
                               (r == 0 ? kFlagZero : 0)));
  }
  template <typename C>
  [[gnu::always_inline]] static inline void AdvancePC(C& m, unsigned words = 2) {
    m.SetRegister(kRegPC, Wrap(m.GetPC() + words));
  }
  static int Reg(const TOperands& o) { return static_cast<int>(o.gr()); }
  static int Reg(const TDecodedOperands& o) {
    if (o.gr > kRegGR4) __builtin_unreachable();  // the decoder's promise: no check at run time
    return static_cast<int>(o.gr);
  }
  // The shapes shared by several standard instructions (standard_instructions.h).
  template <typename C, typename O, typename F>
  [[gnu::always_inline]] static inline void Arithmetic(C& m, const O& o, F f);
  template <typename C, typename T, typename O>
  [[gnu::always_inline]] static inline void Compare(C& m, const O& o);
  template <typename C, typename O, typename F>
  [[gnu::always_inline]] static inline void Shift(C& m, const O& o, F f);
  template <typename C, typename O>
  [[gnu::always_inline]] static inline void JumpIf(C& m, const O& o, bool taken);
  // Pushes the three-word frame (GR0, FR, return PC) used by interrupts, SVC and the parity trap.
  static void PushFrame(TCometMachine& m, TWord returnPC);

  // standard_instructions.h
  template <typename C, typename O = TOperands>
  [[gnu::always_inline]] static inline void LD(C& m, O o);
  template <typename C, typename O = TOperands>
  [[gnu::always_inline]] static inline void ST(C& m, O o);
  template <typename C, typename O = TOperands>
  [[gnu::always_inline]] static inline void LEA(C& m, O o);
  template <typename C, typename O = TOperands>
  [[gnu::always_inline]] static inline void ADD(C& m, O o);
  template <typename C, typename O = TOperands>
  [[gnu::always_inline]] static inline void SUB(C& m, O o);
  template <typename C, typename O = TOperands>
  [[gnu::always_inline]] static inline void AND(C& m, O o);
  template <typename C, typename O = TOperands>
  [[gnu::always_inline]] static inline void OR(C& m, O o);
  template <typename C, typename O = TOperands>
  [[gnu::always_inline]] static inline void EOR(C& m, O o);
  template <typename C, typename O = TOperands>
  [[gnu::always_inline]] static inline void CPA(C& m, O o);
  template <typename C, typename O = TOperands>
  [[gnu::always_inline]] static inline void CPL(C& m, O o);
  template <typename C, typename O = TOperands>
  [[gnu::always_inline]] static inline void SLA(C& m, O o);
  template <typename C, typename O = TOperands>
  [[gnu::always_inline]] static inline void SRA(C& m, O o);
  template <typename C, typename O = TOperands>
  [[gnu::always_inline]] static inline void SLL(C& m, O o);
  template <typename C, typename O = TOperands>
  [[gnu::always_inline]] static inline void SRL(C& m, O o);
  template <typename C, typename O = TOperands>
  [[gnu::always_inline]] static inline void JPZ(C& m, O o);
  template <typename C, typename O = TOperands>
  [[gnu::always_inline]] static inline void JMI(C& m, O o);
  template <typename C, typename O = TOperands>
  [[gnu::always_inline]] static inline void JNZ(C& m, O o);
  template <typename C, typename O = TOperands>
  [[gnu::always_inline]] static inline void JZE(C& m, O o);
  template <typename C, typename O = TOperands>
  [[gnu::always_inline]] static inline void JMP(C& m, O o);
  template <typename C, typename O = TOperands>
  [[gnu::always_inline]] static inline void PUSH(C& m, O o);
  template <typename C, typename O = TOperands>
  [[gnu::always_inline]] static inline void POP(C& m, O o);
  template <typename C, typename O = TOperands>
  [[gnu::always_inline]] static inline void CALL(C& m, O o);
  template <typename C, typename O = TOperands>
  [[gnu::always_inline]] static inline void RET(C& m, O o);
  template <typename C, typename O = TOperands>
  [[gnu::always_inline]] static inline void EXIT(C& m, O o);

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

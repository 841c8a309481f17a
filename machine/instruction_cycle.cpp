// The instruction cycle: fetch, decode, dispatch. Nothing is written before the
// dispatch, so an undefined code leaves the machine exactly as it was.

#include <cstdio>
#include <string>

#include "machine/comet_machine.h"
#include "machine/instruction_set.h"
#include "machine/operation_codes.h"
#include "machine/standard_instructions.h"

namespace {

// "#1004番地にてエラーが発生しました。\r命令 \"00\"は無効なオペレーションコードです"
[[noreturn, gnu::cold, gnu::noinline]] void ThrowBadOperationCode(TWord pc, unsigned op) {
  char address[8];
  char code[4];
  std::snprintf(address, sizeof address, "%04X", static_cast<unsigned>(pc));
  std::snprintf(code, sizeof code, "%02X", op & 0xFFu);
  std::string message = "#";
  message += address;
  message += "番地にてエラーが発生しました。";
  message += '\r';
  message += "命令 \"";
  message += code;
  message += "\"は無効なオペレーションコードです";
  throw EBadOperationCode(message);
}

// What a cycle tells a run of cycles: go on, end the run after this instruction (it reached the
// host for more than store and register notifications), or the code was undefined (nothing ran).
enum class TCycle { kGoOn, kEndRun, kBadCode };

}  // namespace

// One cycle with the notification policy N. The standard instructions are inlined here, so a
// run of cycles is one loop around one switch.
struct TInstructionCycle {
  template <typename N>
  [[gnu::always_inline]] static TCycle Run(TCometMachine& m) {
    using I = TInstructionSet;
    using enum TCycle;
    const TWord pc = m.GetPC();
    const TWord w0 = m.ReadWord(pc);
    const TOperands o{w0, m.ReadWord(static_cast<TWord>(pc + 1))};
    switch (w0 >> 8) {
      // clang-format off
      case ocLD:     I::LD<N>(m, o);   return kGoOn;
      case ocST:     I::ST<N>(m, o);   return kGoOn;
      case ocLEA:    I::LEA<N>(m, o);  return kGoOn;
      case ocADD:    I::ADD<N>(m, o);  return kGoOn;
      case ocSUB:    I::SUB<N>(m, o);  return kGoOn;
      case ocAND:    I::AND<N>(m, o);  return kGoOn;
      case ocOR:     I::OR<N>(m, o);   return kGoOn;
      case ocEOR:    I::EOR<N>(m, o);  return kGoOn;
      case ocCPA:    I::CPA<N>(m, o);  return kGoOn;
      case ocCPL:    I::CPL<N>(m, o);  return kGoOn;
      case ocSLA:    I::SLA<N>(m, o);  return kGoOn;
      case ocSRA:    I::SRA<N>(m, o);  return kGoOn;
      case ocSLL:    I::SLL<N>(m, o);  return kGoOn;
      case ocSRL:    I::SRL<N>(m, o);  return kGoOn;
      case ocJPZ:    I::JPZ<N>(m, o);  return kGoOn;
      case ocJMI:    I::JMI<N>(m, o);  return kGoOn;
      case ocJNZ:    I::JNZ<N>(m, o);  return kGoOn;
      case ocJZE:    I::JZE<N>(m, o);  return kGoOn;
      case ocJMP:    I::JMP<N>(m, o);  return kGoOn;
      case ocPUSH:   I::PUSH<N>(m, o); return kGoOn;
      case ocPOP:    I::POP<N>(m, o);  return kGoOn;
      case ocCALL:   I::CALL<N>(m, o); return kGoOn;
      case ocRET:    I::RET<N>(m, o);  return kGoOn;
      case ocEXIT:   I::EXIT<N>(m, o); return kGoOn;  // the end bit ends a run
      case ocIN:     I::IN(m, o);      return kEndRun;
      case ocOUT:    I::OUT(m, o);     return kEndRun;
      case ocINPUT:  I::INPUT(m, o);   return kEndRun;
      case ocOUTPUT: I::OUTPUT(m, o);  return kEndRun;
      case ocEI:     I::EI(m, o);      return kEndRun;
      case ocDI:     I::DI(m, o);      return kGoOn;
      case ocRETI:   I::RETI(m, o);    return kGoOn;
      case ocLDM:    I::LDM(m, o);     return kGoOn;
      case ocSTM:    I::STM(m, o);     return kEndRun;
      case ocSVC:    I::SVC(m, o);     return kGoOn;
      case ocNOP:    I::NOP(m, o);     return kGoOn;
      default:                         return kBadCode;
        // clang-format on
    }
  }
};

void TCometMachine::ExecuteInstruction() {
  if (TInstructionCycle::Run<TAskHost>(*this) == TCycle::kBadCode) {
    ThrowBadOperationCode(regs_.PC, memory_.ReadWord(regs_.PC) >> 8);
  }
}

template <typename N>
void TCometMachine::ExecuteInstructionsAs(std::uint64_t& steps, std::uint64_t until) {
  std::uint64_t done = steps;
  while (done < until) {
    const TCycle cycle = TInstructionCycle::Run<N>(*this);
    if (cycle == TCycle::kBadCode) [[unlikely]] {
      steps = done;
      ThrowBadOperationCode(regs_.PC, memory_.ReadWord(regs_.PC) >> 8);
    }
    ++done;
    if (cycle == TCycle::kEndRun || (regs_.FR & kFlagEnd) != 0) [[unlikely]]
      break;
  }
  steps = done;
}

// The host's wishes are read once: only the console, port, mask and request operations after
// which a run ends could change them.
void TCometMachine::ExecuteInstructions(std::uint64_t& steps, std::uint64_t until) {
  const bool stores = host_->WantsStoreNotifications();
  const bool registers = host_->WantsRegisterNotifications();
  if (stores) {
    if (registers) {
      ExecuteInstructionsAs<TFixedWants<true, true>>(steps, until);
    } else {
      ExecuteInstructionsAs<TFixedWants<true, false>>(steps, until);
    }
  } else if (registers) {
    ExecuteInstructionsAs<TFixedWants<false, true>>(steps, until);
  } else {
    ExecuteInstructionsAs<TFixedWants<false, false>>(steps, until);
  }
}

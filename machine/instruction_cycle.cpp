// The instruction cycle: fetch, decode, dispatch. Nothing is written before the
// dispatch, so an undefined code leaves the machine exactly as it was.

#include <cstdio>
#include <string>

#include "machine/comet_machine.h"
#include "machine/instruction_set.h"
#include "machine/operation_codes.h"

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

}  // namespace

void TCometMachine::ExecuteInstruction() {
  using I = TInstructionSet;
  const TWord pc = regs_.PC;
  const TWord w0 = memory_.ReadWord(pc);
  const TOperands o{w0, memory_.ReadWord(static_cast<TWord>(pc + 1))};
  switch (w0 >> 8) {
    // clang-format off
    case ocLD:     I::LD(*this, o);     break;
    case ocST:     I::ST(*this, o);     break;
    case ocLEA:    I::LEA(*this, o);    break;
    case ocADD:    I::ADD(*this, o);    break;
    case ocSUB:    I::SUB(*this, o);    break;
    case ocAND:    I::AND(*this, o);    break;
    case ocOR:     I::OR(*this, o);     break;
    case ocEOR:    I::EOR(*this, o);    break;
    case ocCPA:    I::CPA(*this, o);    break;
    case ocCPL:    I::CPL(*this, o);    break;
    case ocSLA:    I::SLA(*this, o);    break;
    case ocSRA:    I::SRA(*this, o);    break;
    case ocSLL:    I::SLL(*this, o);    break;
    case ocSRL:    I::SRL(*this, o);    break;
    case ocJPZ:    I::JPZ(*this, o);    break;
    case ocJMI:    I::JMI(*this, o);    break;
    case ocJNZ:    I::JNZ(*this, o);    break;
    case ocJZE:    I::JZE(*this, o);    break;
    case ocJMP:    I::JMP(*this, o);    break;
    case ocPUSH:   I::PUSH(*this, o);   break;
    case ocPOP:    I::POP(*this, o);    break;
    case ocCALL:   I::CALL(*this, o);   break;
    case ocRET:    I::RET(*this, o);    break;
    case ocIN:     I::IN(*this, o);     break;
    case ocOUT:    I::OUT(*this, o);    break;
    case ocEXIT:   I::EXIT(*this, o);   break;
    case ocINPUT:  I::INPUT(*this, o);  break;
    case ocOUTPUT: I::OUTPUT(*this, o); break;
    case ocEI:     I::EI(*this, o);     break;
    case ocDI:     I::DI(*this, o);     break;
    case ocRETI:   I::RETI(*this, o);   break;
    case ocLDM:    I::LDM(*this, o);    break;
    case ocSTM:    I::STM(*this, o);    break;
    case ocSVC:    I::SVC(*this, o);    break;
    case ocNOP:    I::NOP(*this, o);    break;
    default:       ThrowBadOperationCode(pc, w0 >> 8);
      // clang-format on
  }
}

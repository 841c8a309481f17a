// The assembler's operation table and the machine's decoder agree code by code: every machine
// instruction of the table, assembled as a program would hold it, executes; every other code
// (the pseudo-instructions' codes included) is refused with EBadOperationCode.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "assembler/casl_assembler.h"
#include "assembler/error_messages.h"
#include "assembler/operation_table.h"
#include "machine/comet_machine.h"
#include "source_lines.h"

namespace {

constexpr TWord kLoadAddress = 0x1000;

// Operands that each form of machine instruction accepts.
std::string OperandsOf(TOperandForm form) {
  switch (form) {
    case TOperandForm::RegisterAddress: return "GR1,0";
    case TOperandForm::AddressOnly:
    case TOperandForm::Port: return "0";
    case TOperandForm::Register: return "GR1";
    case TOperandForm::InOut: return "BUF,LEN";
    case TOperandForm::NoOperand:
    // The pseudo-instructions generate no instruction.
    case TOperandForm::Entry:
    case TOperandForm::End:
    case TOperandForm::Constant:
    case TOperandForm::WordCount:
    case TOperandForm::Attribute:
    case TOperandForm::NameList:
    case TOperandForm::Value: return "";
  }
  return "";
}

// A program whose first words are one instruction of the row.
std::string ProgramOf(const TOperationRow& row) {
  return "P START\n " + std::string(row.Mnemonic) + " " + OperandsOf(row.Form) +
         "\nBUF DS 1\nLEN DC 0\n END";
}

// Executes the words as a program loaded at kLoadAddress, from its first word.
void ExecuteFirstInstruction(const std::vector<TWord>& words) {
  TNullMachineHost host;
  TCometMachine machine(host);
  for (std::size_t k = 0; k < words.size(); ++k) {
    machine.WriteWord(static_cast<TWord>(kLoadAddress + k), words[k]);
  }
  machine.SetRegister(kRegGR4, 0x8000);  // the stack away from the program
  machine.SetPC(kLoadAddress);
  machine.ExecuteInstruction();
}

TEST(OperationCodes, EveryMachineInstructionOfTheTableExecutes) {
  for (const TOperationRow& row : kOperationTable) {
    if (!IsMachineInstruction(row.Code)) continue;
    for (const bool extended : {false, true}) {
      TCaslAssembler assembler;
      TWord address = kLoadAddress;
      const TAsmError error = assembler.AssembleSource(SourceOf(ProgramOf(row)), extended, address);
      if (row.ExtendedOnly && !extended) {
        // Refused in standard mode; its code still executes, as a data word would.
        EXPECT_EQ(error.Code, aeExtendedOperation) << row.Mnemonic;
        EXPECT_NO_THROW(ExecuteFirstInstruction({InstructionWord(row.Code), 0})) << row.Mnemonic;
        continue;
      }
      ASSERT_EQ(error.Code, aeNone) << row.Mnemonic << ": " << AsmErrorMessage(error.Code);
      ASSERT_FALSE(assembler.ObjectCode().empty()) << row.Mnemonic;
      EXPECT_EQ(assembler.ObjectCode()[0] >> 8, row.Code) << row.Mnemonic;
      EXPECT_NO_THROW(ExecuteFirstInstruction(assembler.ObjectCode()))
          << row.Mnemonic << (extended ? " (extended mode)" : " (standard mode)");
    }
  }
}

TEST(OperationCodes, EveryOtherCodeIsRefusedByTheMachine) {
  std::set<int> instructionCodes;
  for (const TOperationRow& row : kOperationTable) {
    if (IsMachineInstruction(row.Code)) instructionCodes.insert(row.Code);
  }
  // The machine ignores the mode, so one pass covers both.
  for (int op = 0; op < 256; ++op) {
    if (instructionCodes.count(op)) continue;
    EXPECT_THROW(ExecuteFirstInstruction({InstructionWord(static_cast<std::uint8_t>(op)), 0}),
                 EBadOperationCode)
        << std::hex << op;
  }
}

}  // namespace

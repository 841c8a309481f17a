#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "machine/operation_codes.h"

// The fixed tables of CASL: the 43 operations, the register names and the section attributes.
// One table serves the assembler and the editor's context help.

// What an operation does with its operand text; the code generator switches over it.
enum class TOperandForm : std::uint8_t {
  RegisterAddress,  // GR,adr[,XR]
  AddressOnly,      // adr[,XR]
  Register,         // GR
  NoOperand,        // a machine instruction without operand
  InOut,            // buffer label, length label
  Port,             // a port number or a label holding one
  Entry,            // START [label]
  End,              // END
  Constant,         // DC
  WordCount,        // DS
  Attribute,        // SECT [CODE|DATA|STACK]
  NameList,         // GLOBL, EXTRN
  Value,            // EQU
};

struct TOperationRow {
  std::string_view Mnemonic;
  // The machine's operation code for a machine instruction; for a pseudo-instruction one of the
  // assembler's codes below. A bare number is refused here, and two rows cannot share a code.
  TOperationCode Code;
  bool ExtendedOnly;  // refused outside extended mode (aeExtendedOperation)
  TOperandForm Form;
  // Accepted operand counts; -1 where the operand is not counted (SECT, GLOBL, EXTRN, EQU).
  std::int8_t MinOperands;
  std::int8_t MaxOperands;
  // Object words of a line with this operation. DC: 1 for a numeral, hexadecimal constant or
  // label (a character constant gives one word per byte); DS: the count in its operand.
  std::uint8_t Words;
};

// The codes of the pseudo-instructions, which only the assembler knows (the machine refuses
// them), and code 0, no operation: values of the machine's type that it does not define. The
// machine instructions carry the machine's own codes (machine/operation_codes.h).
inline constexpr TOperationCode kOpNone = TOperationCode{0x00};
inline constexpr TOperationCode kOpSTART = TOperationCode{0xF0};
inline constexpr TOperationCode kOpEND = TOperationCode{0xF1};
inline constexpr TOperationCode kOpDC = TOperationCode{0xF2};
inline constexpr TOperationCode kOpDS = TOperationCode{0xF3};
inline constexpr TOperationCode kOpSECT = TOperationCode{0xF4};
inline constexpr TOperationCode kOpGLOBL = TOperationCode{0xF5};
inline constexpr TOperationCode kOpEXTRN = TOperationCode{0xF6};
inline constexpr TOperationCode kOpEQU = TOperationCode{0xF7};

inline constexpr std::size_t kOperationCount = 43;

// clang-format off
inline constexpr std::array<TOperationRow, kOperationCount> kOperationTable = {{
  {"LD",     ocLD,     false, TOperandForm::RegisterAddress,  2,  3, 2},
  {"ST",     ocST,     false, TOperandForm::RegisterAddress,  2,  3, 2},
  {"LEA",    ocLEA,    false, TOperandForm::RegisterAddress,  2,  3, 2},
  {"ADD",    ocADD,    false, TOperandForm::RegisterAddress,  2,  3, 2},
  {"SUB",    ocSUB,    false, TOperandForm::RegisterAddress,  2,  3, 2},
  {"AND",    ocAND,    false, TOperandForm::RegisterAddress,  2,  3, 2},
  {"OR",     ocOR,     false, TOperandForm::RegisterAddress,  2,  3, 2},
  {"EOR",    ocEOR,    false, TOperandForm::RegisterAddress,  2,  3, 2},
  {"CPA",    ocCPA,    false, TOperandForm::RegisterAddress,  2,  3, 2},
  {"CPL",    ocCPL,    false, TOperandForm::RegisterAddress,  2,  3, 2},
  {"SLA",    ocSLA,    false, TOperandForm::RegisterAddress,  2,  3, 2},
  {"SRA",    ocSRA,    false, TOperandForm::RegisterAddress,  2,  3, 2},
  {"SLL",    ocSLL,    false, TOperandForm::RegisterAddress,  2,  3, 2},
  {"SRL",    ocSRL,    false, TOperandForm::RegisterAddress,  2,  3, 2},
  {"JPZ",    ocJPZ,    false, TOperandForm::AddressOnly,      1,  2, 2},
  {"JMI",    ocJMI,    false, TOperandForm::AddressOnly,      1,  2, 2},
  {"JNZ",    ocJNZ,    false, TOperandForm::AddressOnly,      1,  2, 2},
  {"JZE",    ocJZE,    false, TOperandForm::AddressOnly,      1,  2, 2},
  {"JMP",    ocJMP,    false, TOperandForm::AddressOnly,      1,  2, 2},
  {"PUSH",   ocPUSH,   false, TOperandForm::AddressOnly,      1,  2, 2},
  {"POP",    ocPOP,    false, TOperandForm::Register,         1,  1, 2},
  {"CALL",   ocCALL,   false, TOperandForm::AddressOnly,      1,  2, 2},
  {"RET",    ocRET,    false, TOperandForm::NoOperand,        0,  0, 2},
  {"IN",     ocIN,     false, TOperandForm::InOut,            2,  2, 4},
  {"OUT",    ocOUT,    false, TOperandForm::InOut,            2,  2, 4},
  {"EXIT",   ocEXIT,   false, TOperandForm::NoOperand,        0,  0, 2},
  {"START",  kOpSTART, false, TOperandForm::Entry,            0,  1, 0},
  {"END",    kOpEND,   false, TOperandForm::End,              0,  0, 0},
  {"DC",     kOpDC,    false, TOperandForm::Constant,         1,  1, 1},
  {"DS",     kOpDS,    false, TOperandForm::WordCount,        1,  1, 0},
  {"INPUT",  ocINPUT,  true,  TOperandForm::Port,             1,  1, 2},
  {"OUTPUT", ocOUTPUT, true,  TOperandForm::Port,             1,  1, 2},
  {"EI",     ocEI,     true,  TOperandForm::NoOperand,        0,  0, 2},
  {"DI",     ocDI,     true,  TOperandForm::NoOperand,        0,  0, 2},
  {"RETI",   ocRETI,   true,  TOperandForm::NoOperand,        0,  0, 2},
  {"LDM",    ocLDM,    true,  TOperandForm::Register,         1,  1, 2},
  {"STM",    ocSTM,    true,  TOperandForm::Register,         1,  1, 2},
  {"SVC",    ocSVC,    true,  TOperandForm::NoOperand,        0,  0, 2},
  {"NOP",    ocNOP,    true,  TOperandForm::NoOperand,        0,  0, 2},
  {"SECT",   kOpSECT,  true,  TOperandForm::Attribute,       -1, -1, 0},
  {"GLOBL",  kOpGLOBL, true,  TOperandForm::NameList,        -1, -1, 0},
  {"EXTRN",  kOpEXTRN, true,  TOperandForm::NameList,        -1, -1, 0},
  {"EQU",    kOpEQU,   true,  TOperandForm::Value,           -1, -1, 0},
}};
// clang-format on

// Each code stands for one operation: a row given another row's code would take that code's
// place in the lookup by code, and the machine would run that code's instruction for it.
constexpr bool OperationCodesDistinct() {
  for (std::size_t i = 0; i < kOperationTable.size(); ++i) {
    for (std::size_t k = i + 1; k < kOperationTable.size(); ++k) {
      if (kOperationTable[i].Code == kOperationTable[k].Code) return false;
    }
  }
  return true;
}
static_assert(OperationCodesDistinct(), "two rows of the operation table share a code");

// The code of the row whose mnemonic equals the text exactly (case-sensitive); 0 otherwise.
std::uint8_t OperationCodeOf(std::string_view mnemonic);
// The row of a code; null for 0 and for every code not in the table.
const TOperationRow* OperationRowOf(std::uint8_t code);

// Groups by code range, as the passes test them.
// Machine instructions (LD to NOP), the only lines that can hold a breakpoint.
constexpr bool IsMachineInstruction(std::uint8_t code) {
  return code >= ocLD && code <= ocNOP;
}
// Refused outside extended mode: INPUT to NOP, and SECT to EQU.
constexpr bool IsExtendedOnly(std::uint8_t code) {
  return (code >= ocINPUT && code <= ocNOP) || (code >= kOpSECT && code <= kOpEQU);
}
// Lines that the listing maps to addresses: machine instructions, DC and DS.
constexpr bool IsCodeLine(std::uint8_t code) {
  return IsMachineInstruction(code) || code == kOpDC || code == kOpDS;
}
// Lines whose listing row shows an address: code lines, START (its entry) and EQU (its value).
constexpr bool ShowsListingAddress(std::uint8_t code) {
  return IsCodeLine(code) || code == kOpSTART || code == kOpEQU;
}

// Register names, compared exactly; entry k names GR(k mod 5).
inline constexpr std::array<std::string_view, 10> kRegisterNames = {
    "0", "1", "2", "3", "4", "GR0", "GR1", "GR2", "GR3", "GR4"};

// Section attributes; the number (index) is also the layout order: CODE, then DATA, then STACK.
inline constexpr std::array<std::string_view, 3> kSectionAttributes = {"CODE", "DATA", "STACK"};

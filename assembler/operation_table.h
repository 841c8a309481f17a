#pragma once

#include <array>
#include <cstdint>
#include <string_view>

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
  std::uint8_t Code;
  bool ExtendedOnly;  // refused outside extended mode (error 22)
  TOperandForm Form;
  // Accepted operand counts; -1 where the operand is not counted (SECT, GLOBL, EXTRN, EQU).
  std::int8_t MinOperands;
  std::int8_t MaxOperands;
  // Object words of a line with this operation. DC: 1 for a numeral, hexadecimal constant or
  // label (a character constant gives one word per byte); DS: the count in its operand.
  std::uint8_t Words;
};

inline constexpr std::size_t kOperationCount = 43;

// clang-format off
inline constexpr std::array<TOperationRow, kOperationCount> kOperationTable = {{
  {"LD",     0x10, false, TOperandForm::RegisterAddress,  2,  3, 2},
  {"ST",     0x11, false, TOperandForm::RegisterAddress,  2,  3, 2},
  {"LEA",    0x12, false, TOperandForm::RegisterAddress,  2,  3, 2},
  {"ADD",    0x20, false, TOperandForm::RegisterAddress,  2,  3, 2},
  {"SUB",    0x21, false, TOperandForm::RegisterAddress,  2,  3, 2},
  {"AND",    0x30, false, TOperandForm::RegisterAddress,  2,  3, 2},
  {"OR",     0x31, false, TOperandForm::RegisterAddress,  2,  3, 2},
  {"EOR",    0x32, false, TOperandForm::RegisterAddress,  2,  3, 2},
  {"CPA",    0x40, false, TOperandForm::RegisterAddress,  2,  3, 2},
  {"CPL",    0x41, false, TOperandForm::RegisterAddress,  2,  3, 2},
  {"SLA",    0x50, false, TOperandForm::RegisterAddress,  2,  3, 2},
  {"SRA",    0x51, false, TOperandForm::RegisterAddress,  2,  3, 2},
  {"SLL",    0x52, false, TOperandForm::RegisterAddress,  2,  3, 2},
  {"SRL",    0x53, false, TOperandForm::RegisterAddress,  2,  3, 2},
  {"JPZ",    0x60, false, TOperandForm::AddressOnly,      1,  2, 2},
  {"JMI",    0x61, false, TOperandForm::AddressOnly,      1,  2, 2},
  {"JNZ",    0x62, false, TOperandForm::AddressOnly,      1,  2, 2},
  {"JZE",    0x63, false, TOperandForm::AddressOnly,      1,  2, 2},
  {"JMP",    0x64, false, TOperandForm::AddressOnly,      1,  2, 2},
  {"PUSH",   0x70, false, TOperandForm::AddressOnly,      1,  2, 2},
  {"POP",    0x71, false, TOperandForm::Register,         1,  1, 2},
  {"CALL",   0x80, false, TOperandForm::AddressOnly,      1,  2, 2},
  {"RET",    0x81, false, TOperandForm::NoOperand,        0,  0, 2},
  {"IN",     0x90, false, TOperandForm::InOut,            2,  2, 4},
  {"OUT",    0x91, false, TOperandForm::InOut,            2,  2, 4},
  {"EXIT",   0x92, false, TOperandForm::NoOperand,        0,  0, 2},
  {"START",  0xF0, false, TOperandForm::Entry,            0,  1, 0},
  {"END",    0xF1, false, TOperandForm::End,              0,  0, 0},
  {"DC",     0xF2, false, TOperandForm::Constant,         1,  1, 1},
  {"DS",     0xF3, false, TOperandForm::WordCount,        1,  1, 0},
  {"INPUT",  0xA0, true,  TOperandForm::Port,             1,  1, 2},
  {"OUTPUT", 0xA1, true,  TOperandForm::Port,             1,  1, 2},
  {"EI",     0xB0, true,  TOperandForm::NoOperand,        0,  0, 2},
  {"DI",     0xB1, true,  TOperandForm::NoOperand,        0,  0, 2},
  {"RETI",   0xB2, true,  TOperandForm::NoOperand,        0,  0, 2},
  {"LDM",    0xC0, true,  TOperandForm::Register,         1,  1, 2},
  {"STM",    0xC1, true,  TOperandForm::Register,         1,  1, 2},
  {"SVC",    0xD0, true,  TOperandForm::NoOperand,        0,  0, 2},
  {"NOP",    0xE0, true,  TOperandForm::NoOperand,        0,  0, 2},
  {"SECT",   0xF4, true,  TOperandForm::Attribute,       -1, -1, 0},
  {"GLOBL",  0xF5, true,  TOperandForm::NameList,        -1, -1, 0},
  {"EXTRN",  0xF6, true,  TOperandForm::NameList,        -1, -1, 0},
  {"EQU",    0xF7, true,  TOperandForm::Value,           -1, -1, 0},
}};
// clang-format on

// Codes the passes name directly. Code 0 means no operation.
inline constexpr std::uint8_t kOpNone = 0x00;
inline constexpr std::uint8_t kOpSTART = 0xF0;
inline constexpr std::uint8_t kOpEND = 0xF1;
inline constexpr std::uint8_t kOpDC = 0xF2;
inline constexpr std::uint8_t kOpDS = 0xF3;
inline constexpr std::uint8_t kOpSECT = 0xF4;
inline constexpr std::uint8_t kOpGLOBL = 0xF5;
inline constexpr std::uint8_t kOpEXTRN = 0xF6;
inline constexpr std::uint8_t kOpEQU = 0xF7;

// The code of the row whose mnemonic equals the text exactly (case-sensitive); 0 otherwise.
std::uint8_t OperationCodeOf(std::string_view mnemonic);
// The row of a code; null for 0 and for every code not in the table.
const TOperationRow* OperationRowOf(std::uint8_t code);

// Groups by code range, as the passes test them.
constexpr bool IsMachineInstruction(std::uint8_t code) {
  return code >= 0x10 && code <= 0xE0;
}
constexpr bool IsExtendedOnly(std::uint8_t code) {
  return (code >= 0xA0 && code <= 0xE0) || (code >= 0xF4 && code <= 0xF7);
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

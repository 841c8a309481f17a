#pragma once

#include <cstdint>

// The operation codes that the instruction cycle accepts; every other code, 0x00 and
// the assembler's pseudo-instruction codes 0xF0..0xF7 included, is undefined.
enum TOperationCode : std::uint8_t {
  ocLD = 0x10,
  ocST = 0x11,
  ocLEA = 0x12,
  ocADD = 0x20,
  ocSUB = 0x21,
  ocAND = 0x30,
  ocOR = 0x31,
  ocEOR = 0x32,
  ocCPA = 0x40,
  ocCPL = 0x41,
  ocSLA = 0x50,
  ocSRA = 0x51,
  ocSLL = 0x52,
  ocSRL = 0x53,
  ocJPZ = 0x60,
  ocJMI = 0x61,
  ocJNZ = 0x62,
  ocJZE = 0x63,
  ocJMP = 0x64,
  ocPUSH = 0x70,
  ocPOP = 0x71,
  ocCALL = 0x80,
  ocRET = 0x81,
  ocIN = 0x90,
  ocOUT = 0x91,
  ocEXIT = 0x92,
  ocINPUT = 0xA0,
  ocOUTPUT = 0xA1,
  ocEI = 0xB0,
  ocDI = 0xB1,
  ocRETI = 0xB2,
  ocLDM = 0xC0,
  ocSTM = 0xC1,
  ocSVC = 0xD0,
  ocNOP = 0xE0,
};

// Builds the first word of an instruction from its three fields.
constexpr std::uint16_t InstructionWord(std::uint8_t op, unsigned gr = 0, unsigned xr = 0) {
  return static_cast<std::uint16_t>((op << 8) | ((gr & 0xF) << 4) | (xr & 0xF));
}

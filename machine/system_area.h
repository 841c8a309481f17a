#pragma once

#include <array>
#include <cstddef>

#include "machine/machine_types.h"
#include "machine/operation_codes.h"

// The system area: vectors, three small handlers and their messages, which
// LoadSystemArea writes into words 0 to 129. Texts hold one cp932 byte per word.

inline constexpr std::size_t kSystemAreaWords = 130;

inline constexpr TWord kSvcVector = 0x0006;            // SVC handler address
inline constexpr TWord kParityVector = 0x0007;         // INPUT parity-error handler address
inline constexpr TWord kInterruptVectorBase = 0x0008;  // + k: handler of interrupt line k

// Where the image keeps its three messages (first text word, length word).
inline constexpr TWord kSvcMessageAddress = 0x0044;
inline constexpr TWord kSvcMessageLengthAddress = 0x0058;
inline constexpr TWord kParityMessageAddress = 0x0059;
inline constexpr TWord kParityMessageLengthAddress = 0x0071;
inline constexpr TWord kLineMessageAddress = 0x0072;  // its first word is the line's digit
inline constexpr TWord kLineMessageLengthAddress = 0x0081;

// clang-format off
inline constexpr std::array<TWord, kSystemAreaWords> kSystemAreaImage = {
  // 00..05: zero, referred to by nothing.
  0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000,
  // 06: SVC vector; 07: parity-error vector.
  0x0010, 0x0016,
  // 08..0F: vectors of interrupt lines 0 to 7.
  0x001C, 0x0020, 0x0024, 0x0028, 0x002C, 0x0030, 0x0034, 0x0038,
  // 10: OUT 0x44, 0x58 (SVC message); 14: RETI.
  InstructionWord(ocOUT), 0x0044, InstructionWord(ocOUT), 0x0058,
  InstructionWord(ocRETI), 0x0000,
  // 16: OUT 0x59, 0x71 (parity message); 1A: RETI.
  InstructionWord(ocOUT), 0x0059, InstructionWord(ocOUT), 0x0071,
  InstructionWord(ocRETI), 0x0000,
  // 1C + 4k: LEA GR0, 0x30 + k (the digit k); JMP 0x3C.
  InstructionWord(ocLEA), 0x0030, InstructionWord(ocJMP), 0x003C,
  InstructionWord(ocLEA), 0x0031, InstructionWord(ocJMP), 0x003C,
  InstructionWord(ocLEA), 0x0032, InstructionWord(ocJMP), 0x003C,
  InstructionWord(ocLEA), 0x0033, InstructionWord(ocJMP), 0x003C,
  InstructionWord(ocLEA), 0x0034, InstructionWord(ocJMP), 0x003C,
  InstructionWord(ocLEA), 0x0035, InstructionWord(ocJMP), 0x003C,
  InstructionWord(ocLEA), 0x0036, InstructionWord(ocJMP), 0x003C,
  InstructionWord(ocLEA), 0x0037, InstructionWord(ocJMP), 0x003C,
  // 3C: ST GR0, 0x72 (the digit becomes the message's first character).
  InstructionWord(ocST), 0x0072,
  // 3E: OUT 0x72, 0x81 (line message); 42: RETI.
  InstructionWord(ocOUT), 0x0072, InstructionWord(ocOUT), 0x0081,
  InstructionWord(ocRETI), 0x0000,
  // 44..57: "Supervisor Call です" (cp932, 20 bytes); 58: its length.
  0x0053, 0x0075, 0x0070, 0x0065, 0x0072, 0x0076, 0x0069, 0x0073, 0x006F, 0x0072,
  0x0020, 0x0043, 0x0061, 0x006C, 0x006C, 0x0020, 0x0082, 0x00C5, 0x0082, 0x00B7,
  0x0014,
  // 59..70: "内部エラーが発生しました" (cp932, 24 bytes); 71: its length.
  0x0093, 0x00E0, 0x0095, 0x0094, 0x0083, 0x0047, 0x0083, 0x0089, 0x0081, 0x005B,
  0x0082, 0x00AA, 0x0094, 0x00AD, 0x0090, 0x00B6, 0x0082, 0x00B5, 0x0082, 0x00DC,
  0x0082, 0x00B5, 0x0082, 0x00BD,
  0x0018,
  // 72..80: "0番の割込みです" (cp932, 15 bytes; the 0 is replaced by each line handler);
  // 81: its length.
  0x0030, 0x0094, 0x00D4, 0x0082, 0x00CC, 0x008A, 0x0084, 0x008D, 0x009E, 0x0082,
  0x00DD, 0x0082, 0x00C5, 0x0082, 0x00B7,
  0x000F,
};
// clang-format on

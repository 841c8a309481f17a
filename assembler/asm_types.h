#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "assembler/asm_error_code.h"
#include "machine/machine_types.h"

// Source lines are cp932 byte strings, line index 0 first. The assembler reads at most the first
// 255 bytes of each line.
using TSourceLines = std::vector<std::string>;

// The position of a field inside a line, packed in 16 bits: high byte = first column (1 to 255),
// low byte = length in bytes (0 to 255; 255 means "to the end of the line").
struct TFieldPos {
  std::uint16_t Packed = 0;

  constexpr TFieldPos() = default;
  constexpr TFieldPos(int column, int length)
      : Packed(static_cast<std::uint16_t>(((column & 0xFF) << 8) | (length & 0xFF))) {}
  constexpr int Column() const { return Packed >> 8; }
  constexpr int Length() const { return Packed & 0xFF; }
  friend constexpr bool operator==(TFieldPos, TFieldPos) = default;
};

// One record per source line, in line order.
//
// Line is 32 bits wide so that sources of more than 32,767 lines keep their true line numbers;
// the record of line k is always the k-th record.
struct TAsmLineRecord {
  std::int32_t Line = 0;
  TWord Address = 0;
  std::uint8_t OpCode = 0;
  std::uint16_t WordCount = 0;
  std::uint8_t LabelLength = 0;
  TFieldPos OpField;
  TFieldPos OperandField;
  // First column after the operand field and its blanks. A 255-byte line whose fields reach its
  // last byte has its comment column one past 255; that column is stored as 0, which names no
  // byte, so the line's comment reads as empty.
  std::uint8_t CommentColumn = 0;
};

// The first error of an assembly; Code (a TAsmErrorCode) 0 means success. Line is the 0-based
// line index (the number of lines for aeNoProgram, which belongs to no line).
struct TAsmError {
  std::uint8_t Code = aeNone;
  std::int32_t Line = 0;
  TFieldPos Pos;
};

// Stores the error only when none is stored yet: the first error of an assembly wins.
inline void SetAsmError(TAsmError& error, int line, TAsmErrorCode code, TFieldPos pos) {
  if (error.Code != aeNone) return;
  error.Code = code;
  error.Line = line;
  error.Pos = pos;
}

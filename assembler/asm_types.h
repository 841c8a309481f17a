#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "machine/machine_types.h"

// Source lines are cp932 byte strings, at most 255 bytes each, line index 0 first.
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
struct TAsmLineRecord {
  std::int16_t Line = 0;
  TWord Address = 0;
  std::uint8_t OpCode = 0;
  std::uint16_t WordCount = 0;
  std::uint8_t LabelLength = 0;
  TFieldPos OpField;
  TFieldPos OperandField;
  std::uint8_t CommentColumn = 0;
};

// The first error of an assembly; Code 0 means success.
struct TAsmError {
  std::uint8_t Code = 0;
  std::uint16_t Line = 0;
  TFieldPos Pos;
};

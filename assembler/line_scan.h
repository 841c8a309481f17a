#pragma once

#include <cstdint>
#include <string_view>

#include "assembler/asm_types.h"

// What the scan of one line found: its fields and the first error it met.
struct TLineScan {
  std::uint8_t LabelLength = 0;
  std::uint8_t OpCode = 0;
  TFieldPos OpField;
  TFieldPos OperandField;
  std::uint8_t CommentColumn = 0;
  TAsmErrorCode ErrorCode = aeNone;  // aeNone when the line is clean
  TFieldPos ErrorPos;
};

// Cuts one line (its first 255 bytes) into label, operation, operand and comment. The scan never
// stops early, so that it fills the fields even after an error.
//
// A label on a line without an operation (a label alone, or followed only by a comment) is
// aeUnknownOperation at the empty operation field: such a label would name no address.
TLineScan ScanLine(std::string_view line, bool extended);

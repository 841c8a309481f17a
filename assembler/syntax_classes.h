#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// The parts of a source line that the editor colours, found by the assembler's own line scan so
// that the colours agree with what the assembler accepts: the label, the operation (marked when
// the assembler would refuse it), registers, numbers, character constants, other operand
// names, and the comment.
enum class TSyntaxClass : std::uint8_t {
  Label,            // the label field
  Operation,        // a known operation, allowed in the mode
  BadOperation,     // unknown, or an extended operation outside extended mode
  Register,         // GR0 to GR4, and 0 to 4 where an operation takes a register
  Number,           // decimal (with its sign) or # hexadecimal
  String,           // a quoted character constant, quotes included
  Name,             // a label used as an operand, or a section attribute
  Comment,          // from the semicolon to the end of the line
};

// A span of bytes of the line: Start from 0.
struct TSyntaxSpan {
  int Start = 0;
  int Length = 0;
  TSyntaxClass Class = TSyntaxClass::Comment;
  friend bool operator==(const TSyntaxSpan&, const TSyntaxSpan&) = default;
};

// The spans of one line of cp932 bytes in order, not overlapping; bytes in no span (blanks,
// commas, what the assembler rejects as characters) keep the plain colour. Only the first 255
// bytes are coloured, as only they are assembled.
std::vector<TSyntaxSpan> SyntaxSpans(std::string_view line, bool extended);

#pragma once

#include "assembler/asm_types.h"

// A stretch of the code editor's text: offsets into the text as cp932 bytes, with CR LF (two
// bytes) between two lines and nothing after the last.
struct TTextSelection {
  int Start = 0;
  int Length = 0;
  friend bool operator==(const TTextSelection&, const TTextSelection&) = default;
};

// The faulty text of an assembler error in the editor's lines: from the error's column of its
// line, at most the error's length, and never beyond the end of that line (nor of the text,
// for a line past the last).
TTextSelection ErrorSelection(const TSourceLines& lines, const TAsmError& error);

// One character of the editor's lines (a byte of them; the editor widens it to the character
// that holds it): the 0-based line and the 1-based column.
TTextSelection CharacterSelection(const TSourceLines& lines, int line, int column);

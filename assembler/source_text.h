#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "assembler/asm_types.h"

// Reading source lines: character classes, fields by position, operand items, end of source.

// The assembler sees at most this many bytes of a line.
inline constexpr std::size_t kMaxLineBytes = 255;
// The largest column a TFieldPos can hold.
inline constexpr int kMaxColumn = 255;

// Letters are A to Z only; lower case and every byte from 0x80 up are neither letters nor digits.
constexpr bool IsLetter(char c) {
  return c >= 'A' && c <= 'Z';
}
constexpr bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
constexpr bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
inline constexpr char kQuote = '\'';

// The first 255 bytes of a line.
constexpr std::string_view VisibleLine(std::string_view line) {
  return line.substr(0, std::min(line.size(), kMaxLineBytes));
}

// A position whose column may lie one past a 255-byte line: such a column is reported as 255,
// so that a caret or an empty field still points into the line.
constexpr TFieldPos FieldPosAt(int column, int length) {
  return TFieldPos(column > kMaxColumn ? kMaxColumn : column, length);
}

// The bytes of the (visible) line from the first column, at most length bytes (255: to the end),
// cut at the end of the line; empty when the column is 0 or lies beyond the end.
std::string_view FieldText(std::string_view line, TFieldPos pos);
// The same for line `lineIndex` of a source; empty for an index outside the source.
std::string FieldText(const TSourceLines& lines, int lineIndex, TFieldPos pos);

// The n-th item (n from 1) of an operand text cut at every comma, quotes included, as a position
// relative to the text. An item that does not exist has length 0.
TFieldPos OperandItem(std::string_view text, int n);
// The text of that item.
std::string_view OperandItemText(std::string_view text, int n);
// Calls visit(item position) for each leading item with a length above 0, in order, and returns
// their number: the items of A,,B are A alone, ,A has none.
template <class TVisit>
int ForEachLeadingItem(std::string_view text, TVisit visit) {
  int count = 0;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = std::min(text.find(',', start), text.size());
    if (end == start) return count;
    visit(TFieldPos(static_cast<int>(start) + 1, static_cast<int>(end - start)));
    ++count;
    if (end == text.size()) return count;
    start = end + 1;
  }
}
// The number of leading items with a length above 0.
int OperandCount(std::string_view text);
// The position in the line of an item of the operand field.
TFieldPos ItemPosInLine(TFieldPos operandField, TFieldPos item);

// The end-of-source rule: the last line is not part of the source when it is empty or starts
// with the end-of-file mark 0x1A. Drops that line, if any.
void ApplyEndOfSource(TSourceLines& lines);

/*
 * Cuts fields and comma-separated items out of source lines, turning columns counted from 1 into
 * string offsets counted from 0.
 */
#include "assembler/source_text.h"

std::string_view FieldText(std::string_view line, TFieldPos pos) {
  const std::string_view visible = VisibleLine(line);
  const std::size_t column = pos.Column();
  // Column 0 has to leave here, since column - 1 would wrap round to the largest size and substr
  // would throw.
  if (column == 0 || column > visible.size()) return {};
  return visible.substr(column - 1, pos.Length());
}

std::string FieldText(const TSourceLines& lines, int lineIndex, TFieldPos pos) {
  if (lineIndex < 0 || static_cast<std::size_t>(lineIndex) >= lines.size()) return {};
  return std::string(FieldText(lines[lineIndex], pos));
}

TFieldPos OperandItem(std::string_view text, int n) {
  std::size_t start = 0;
  for (int k = 1; k < n; ++k) {
    const std::size_t comma = text.find(',', start);
    // A missing item is placed just past the text: item 3 of A,B gives column 4, length 0.
    if (comma == std::string_view::npos) return TFieldPos(static_cast<int>(text.size()) + 1, 0);
    start = comma + 1;
  }
  const std::size_t end = std::min(text.find(',', start), text.size());
  return TFieldPos(static_cast<int>(start) + 1, static_cast<int>(end - start));
}

std::string_view OperandItemText(std::string_view text, int n) {
  const TFieldPos item = OperandItem(text, n);
  if (item.Length() == 0) return {};
  return text.substr(item.Column() - 1, item.Length());
}

int OperandCount(std::string_view text) {
  return ForEachLeadingItem(text, [](TFieldPos) {});
}

TFieldPos ItemPosInLine(TFieldPos operandField, TFieldPos item) {
  // Both columns count from 1, so one is taken off: field column 10 and item column 5 give line
  // column 14.
  return FieldPosAt(operandField.Column() - 1 + item.Column(), item.Length());
}

void ApplyEndOfSource(TSourceLines& lines) {
  if (lines.empty()) return;
  const std::string& last = lines.back();
  // Drops one line at most: of two empty lines at the end, one stays.
  if (last.empty() || last.front() == '\x1A') lines.pop_back();
}

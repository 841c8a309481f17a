#include "assembler/syntax_classes.h"

#include <algorithm>

#include "assembler/line_scan.h"
#include "assembler/operation_table.h"
#include "assembler/source_text.h"

namespace {

bool IsRegisterName(std::string_view item, bool digitsToo) {
  const auto first = digitsToo ? kRegisterNames.begin() : kRegisterNames.begin() + 5;
  return std::find(first, kRegisterNames.end(), item) != kRegisterNames.end();
}

bool IsNumber(std::string_view item) {
  if (item.empty()) return false;
  if (item[0] == '#') return item.size() > 1;
  const std::size_t digits = item[0] == '-' ? 1 : 0;
  return item.size() > digits && IsDigit(item[digits]);
}

// Which operand items (from 1) name a register in the operation's operand form.
bool TakesRegister(const TOperationRow* row, int item) {
  if (row == nullptr) return false;
  switch (row->Form) {
    case TOperandForm::RegisterAddress:
      return item == 1 || item == 3;
    case TOperandForm::AddressOnly:
      return item == 2;
    case TOperandForm::Register:
      return item == 1;
    default:
      return false;
  }
}

TSyntaxClass ItemClass(std::string_view item, const TOperationRow* row, int index) {
  if (IsRegisterName(item, TakesRegister(row, index))) return TSyntaxClass::Register;
  if (IsNumber(item)) return TSyntaxClass::Number;
  return TSyntaxClass::Name;
}

// The operand field cut at commas outside quotes; a quoted stretch is one string span.
void AddOperandSpans(std::string_view line, int start, int length, const TOperationRow* row,
                     std::vector<TSyntaxSpan>& spans) {
  const int end = start + length;
  int index = 1;
  int i = start;
  while (i < end) {
    if (line[i] == ',') {
      ++index;
      ++i;
      continue;
    }
    int j = i;
    if (line[i] == kQuote) {
      ++j;
      while (j < end && line[j] != kQuote) ++j;
      j = std::min(j + 1, end);
      spans.push_back({i, j - i, TSyntaxClass::String});
    } else {
      while (j < end && line[j] != ',' && line[j] != kQuote) ++j;
      spans.push_back({i, j - i, ItemClass(line.substr(i, j - i), row, index)});
    }
    i = j;
  }
}

// Where a field that starts at `start` ends: at the first blank, semicolon or the line's end.
int FieldEnd(std::string_view line, int start) {
  int i = start;
  while (i < static_cast<int>(line.size()) && !IsBlank(line[i]) && line[i] != ';') ++i;
  return i;
}

}  // namespace

std::vector<TSyntaxSpan> SyntaxSpans(std::string_view text, bool extended) {
  const std::string_view line = VisibleLine(text);
  const TLineScan scan = ScanLine(line, extended);
  std::vector<TSyntaxSpan> spans;
  // The label field runs to the first blank or semicolon, even past what a label may hold.
  if (const int end = FieldEnd(line, 0); end > 0) spans.push_back({0, end, TSyntaxClass::Label});
  // The scan's operation field holds its letters only; the colour covers the whole field, and
  // any other character in it makes the assembler refuse it.
  const TOperationRow* row = OperationRowOf(scan.OpCode);
  const int opStart = scan.OpField.Column() - 1;
  if (const int opEnd = FieldEnd(line, opStart); opStart >= 0 && opEnd > opStart) {
    const std::string_view field = line.substr(opStart, opEnd - opStart);
    const bool refused = row == nullptr || (row->ExtendedOnly && !extended) ||
                         !std::all_of(field.begin(), field.end(), IsLetter);
    spans.push_back({opStart, opEnd - opStart,
                     refused ? TSyntaxClass::BadOperation : TSyntaxClass::Operation});
  }
  if (scan.OperandField.Length() > 0) {
    AddOperandSpans(line, scan.OperandField.Column() - 1, scan.OperandField.Length(), row,
                    spans);
  }
  const int comment = scan.CommentColumn - 1;
  if (scan.CommentColumn > 0 && comment < static_cast<int>(line.size()) && line[comment] == ';') {
    spans.push_back({comment, static_cast<int>(line.size()) - comment, TSyntaxClass::Comment});
  }
  return spans;
}

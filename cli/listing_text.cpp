/*
 * Formats listing rows as aligned text in two passes: every row first widens the shared column
 * widths, then each is laid out with them. A line made before all rows are measured may not line
 * up with later ones.
 */
#include "cli/listing_text.h"

#include <algorithm>
#include <cstdio>

#include "assembler/operation_table.h"

namespace {

constexpr std::size_t kAlignedWidth = 20;
constexpr const char* kGap = "  ";

std::string AddressText(const TListingRow& row) {
  if (!ShowsListingAddress(row.OpCode)) return "    ";
  char text[8];
  std::snprintf(text, sizeof text, "%04X", static_cast<unsigned>(row.Address));
  return text;
}

void AppendPadded(std::string& line, const std::string& text, std::size_t width) {
  line += text;
  // Longer text is not cut; it pushes the rest of its line to the right.
  if (text.size() < width) line.append(width - text.size(), ' ');
  line += kGap;
}

}  // namespace

void TListingColumns::Widen(const TListingRow& row) {
  const auto widen = [](std::size_t& width, const std::string& text) {
    // A label of 35 characters widens its column only to 20, so one long field does not spread
    // every line.
    width = std::max(width, std::min(text.size(), kAlignedWidth));
  };
  number_ = std::max(number_, std::to_string(row.Line + 1).size());
  widen(code_, row.ObjectWords);
  widen(label_, row.Label);
  widen(operation_, row.Operation);
  widen(operand_, row.Operand);
}

std::string TListingColumns::Line(const TListingRow& row) const {
  const std::string number = std::to_string(row.Line + 1);
  std::string line(number_ - std::min(number_, number.size()), ' ');
  line += number + kGap;
  AppendPadded(line, AddressText(row), 4);
  AppendPadded(line, row.ObjectWords, code_);
  // A row without these fields has its comment right after the object words.
  if (!row.Label.empty() || !row.Operation.empty() || !row.Operand.empty()) {
    AppendPadded(line, row.Label, label_);
    AppendPadded(line, row.Operation, operation_);
    AppendPadded(line, row.Operand, operand_);
  }
  line += row.Comment;
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

std::vector<std::string> ListingLines(const std::vector<TListingRow>& rows) {
  TListingColumns columns;
  for (const TListingRow& row : rows) columns.Widen(row);
  std::vector<std::string> lines;
  lines.reserve(rows.size());
  for (const TListingRow& row : rows) lines.push_back(columns.Line(row));
  return lines;
}

/*
 * Lays out listing rows in two passes: the first measures the columns, the second pads each row to
 * those widths. The cap on a width limits only the padding; no text is cut.
 */
#include "cli/listing_text.h"

#include <algorithm>
#include <cstdio>

#include "assembler/operation_table.h"

namespace {

constexpr std::size_t kAlignedWidth = 20;
constexpr const char* kGap = "  ";

std::string AddressText(const TListingRow& row) {
  // Four blanks, as wide as the four hex digits, keep the later columns in place.
  if (!ShowsListingAddress(row.OpCode)) return "    ";
  char text[8];
  std::snprintf(text, sizeof text, "%04X", static_cast<unsigned>(row.Address));
  return text;
}

// `field` points to a string member, so one function measures several columns. Lengths 3 and 26
// with a cap of 20 give 20; no rows give 0.
template <typename TField>
std::size_t WidestOf(const std::vector<TListingRow>& rows, TField field, std::size_t cap) {
  std::size_t width = 0;
  for (const TListingRow& row : rows) width = std::max(width, (row.*field).size());
  return std::min(width, cap);
}

// A text wider than its column still gets the gap, which keeps it apart from the next one: 26
// bytes at width 20 take 28.
void AppendPadded(std::string& line, const std::string& text, std::size_t width) {
  line += text;
  if (text.size() < width) line.append(width - text.size(), ' ');
  line += kGap;
}

}  // namespace

std::vector<std::string> ListingLines(const std::vector<TListingRow>& rows) {
  std::size_t numberWidth = 1;
  for (const TListingRow& row : rows) {
    numberWidth = std::max(numberWidth, std::to_string(row.Line + 1).size());
  }
  const std::size_t codeWidth = WidestOf(rows, &TListingRow::ObjectWords, kAlignedWidth);
  const std::size_t labelWidth = WidestOf(rows, &TListingRow::Label, kAlignedWidth);
  const std::size_t operationWidth = WidestOf(rows, &TListingRow::Operation, kAlignedWidth);
  const std::size_t operandWidth = WidestOf(rows, &TListingRow::Operand, kAlignedWidth);

  std::vector<std::string> lines;
  lines.reserve(rows.size());
  for (const TListingRow& row : rows) {
    const std::string number = std::to_string(row.Line + 1);
    std::string line(numberWidth - number.size(), ' ');
    line += number + kGap;
    AppendPadded(line, AddressText(row), 4);
    AppendPadded(line, row.ObjectWords, codeWidth);
    if (!row.Label.empty() || !row.Operation.empty() || !row.Operand.empty()) {
      AppendPadded(line, row.Label, labelWidth);
      AppendPadded(line, row.Operation, operationWidth);
      AppendPadded(line, row.Operand, operandWidth);
    }
    line += row.Comment;
    // Removes the padding that empty columns at the end leave behind.
    line.erase(line.find_last_not_of(' ') + 1);
    lines.push_back(std::move(line));
  }
  return lines;
}

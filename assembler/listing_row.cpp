#include "assembler/listing_row.h"

#include "assembler/operation_table.h"
#include "assembler/source_text.h"

namespace {

// "×" and "語" in cp932.
constexpr std::string_view kTimes = "\x81\x7E";
constexpr std::string_view kWords = "\x8C\xEA";

std::string ObjectWordsText(const TAsmLineRecord& r, const TCometMachine& machine) {
  if (r.OpCode == kOpDS) {
    return "0000 " + std::string(kTimes) + " " + std::to_string(r.WordCount) + std::string(kWords);
  }
  // Up to 65,535 words a line (a long character constant has 253): four digits and a blank
  // each, written directly rather than formatted one by one.
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text(5 * std::size_t{r.WordCount}, ' ');
  TWord address = r.Address;
  for (std::size_t i = 0; i < r.WordCount; ++i) {
    const TWord word = machine.ReadWord(address++);
    for (int d = 0; d < 4; ++d) text[5 * i + d] = kDigits[(word >> (12 - 4 * d)) & 0xF];
  }
  return text;
}

}  // namespace

TListingRow ListingRowOf(const TListingModel& model, const TCometMachine& machine, int n) {
  TListingRow row;
  row.Line = n;
  if (n < 0 || static_cast<std::size_t>(n) >= model.Records.size()) return row;
  const TAsmLineRecord& r = model.Records[n];
  row.Address = r.Address;
  row.OpCode = r.OpCode;
  row.WordCount = r.WordCount;
  row.ObjectWords = ObjectWordsText(r, machine);
  row.Label = model.LineLabel(n);
  row.Operation = FieldText(model.SourceLines, n, r.OpField);
  row.Operand = FieldText(model.SourceLines, n, r.OperandField);
  row.Comment = FieldText(model.SourceLines, n, TFieldPos(r.CommentColumn, 255));
  return row;
}

#include "assembler/listing_row.h"

#include <cstdio>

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
  std::string text;
  TWord address = r.Address;
  for (int i = 0; i < r.WordCount; ++i) {
    char word[6];
    std::snprintf(word, sizeof word, "%04X ", machine.ReadWord(address++));
    text += word;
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
  row.ObjectWords = ObjectWordsText(r, machine);
  row.Label = model.LineLabel(n);
  row.Operation = FieldText(model.SourceLines, n, r.OpField);
  row.Operand = FieldText(model.SourceLines, n, r.OperandField);
  row.Comment = FieldText(model.SourceLines, n, TFieldPos(r.CommentColumn, 255));
  return row;
}

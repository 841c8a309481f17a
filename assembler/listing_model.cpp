/*
 * Answers questions about single listing lines, with every reader going through RecordOf so that
 * an index outside Records gives the empty answer instead of a bad access.
 */
#include "assembler/listing_model.h"

#include "assembler/source_text.h"

namespace {

const TAsmLineRecord* RecordOf(const TListingModel& model, int n) {
  if (n < 0 || static_cast<std::size_t>(n) >= model.Records.size()) return nullptr;
  return &model.Records[n];
}

}  // namespace

std::uint8_t TListingModel::LineKind(int n) const {
  const TAsmLineRecord* r = RecordOf(*this, n);
  return r ? r->OpCode : 0;
}

TWord TListingModel::LineAddress(int n) const {
  const TAsmLineRecord* r = RecordOf(*this, n);
  return r ? r->Address : 0;
}

TWord TListingModel::LineWordCount(int n) const {
  const TAsmLineRecord* r = RecordOf(*this, n);
  return r ? r->WordCount : 0;
}

std::string TListingModel::LineLabel(int n) const {
  const TAsmLineRecord* r = RecordOf(*this, n);
  // A label starts in column 1, so its length alone locates it in the source line.
  return r ? FieldText(SourceLines, n, TFieldPos(1, r->LabelLength)) : std::string();
}

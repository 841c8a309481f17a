#include "assembler/assembly.h"

void TObjectCodeWriter::Append(TWord word) {
  if (words_->size() < kMemoryWords) {
    words_->push_back(word);
  } else {
    (*words_)[appended_ % kMemoryWords] = word;
  }
  ++appended_;
}

void TObjectCodeWriter::AppendZeros(int count) {
  for (int k = 0; k < count; ++k) Append(0);
}

TAssembly::TAssembly(const TSourceLines& source, bool extended,
                     std::vector<TAsmLineRecord>& records, std::vector<TWord>& objectCode)
    : Extended(extended), Records(records), ObjectCode(objectCode) {
  Lines.reserve(source.size());
  for (const std::string& line : source) Lines.push_back(VisibleLine(line));
}

#pragma once

#include <vector>

#include "assembler/asm_types.h"

// The CASL assembler: source lines in, one record per line, object words and the first error out.
class TCaslAssembler {
 public:
  // Runs all five passes. `address` holds the load address on entry and, on return, the entry
  // address of the first START line (unchanged when there is none). Returns the first error.
  TAsmError AssembleSource(const TSourceLines& lines, bool extended, TWord& address);

  // The line records of the last call (partial after an error).
  const std::vector<TAsmLineRecord>& Records() const { return records_; }
  std::vector<TAsmLineRecord> TakeRecords() { return std::move(records_); }
  // The object words of the last call, word k belonging at load address + k.
  const std::vector<TWord>& ObjectCode() const { return objectCode_; }

 private:
  std::vector<TAsmLineRecord> records_;
  std::vector<TWord> objectCode_;
};

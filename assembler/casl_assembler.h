#pragma once

#include <vector>

#include "assembler/asm_types.h"

// The CASL assembler: source lines in, one record per line, object words and the first error out.
class TCaslAssembler {
 public:
  // Runs all five passes (scan, layout, entry points, declarations, code generation) over the
  // lines, which have been through the end-of-source rule (ApplyEndOfSource). `address` holds
  // the load address on entry and, on return, the entry address of the first START line
  // (unchanged when there is none). Returns the first error; Code 0 is success.
  TAsmError AssembleSource(const TSourceLines& lines, bool extended, TWord& address);

  // The line records of the last call (partial after an error), record n for line n.
  const std::vector<TAsmLineRecord>& Records() const { return records_; }
  // The object words of the last call, word k belonging at load address + k (modulo 65,536).
  // A program longer than the memory wraps onto its own start; the vector then holds, at index
  // k, the last word generated for that address, so it never grows beyond 65,536 words and
  // loading it leaves the memory as loading every word in order would.
  const std::vector<TWord>& ObjectCode() const { return objectCode_; }

 private:
  std::vector<TAsmLineRecord> records_;
  std::vector<TWord> objectCode_;
};

#include <vector>

#include "assembler/assembly.h"
#include "assembler/operation_table.h"
#include "assembler/passes.h"

namespace {

// Lines whose address an empty START operand can take as the entry.
bool CanBeEntry(std::uint8_t op) {
  return op != kOpNone && op != kOpEND && op != kOpSECT && op != kOpGLOBL && op != kOpEXTRN &&
         op != kOpEQU;
}

// For each line, the first later line that can be an entry; -1 when none follows.
std::vector<int> NextEntryCandidates(const TAssembly& assembly) {
  std::vector<int> next(assembly.LineCount(), -1);
  int following = -1;
  for (int line = assembly.LineCount() - 1; line >= 0; --line) {
    next[line] = following;
    if (CanBeEntry(assembly.Records[line].OpCode)) following = line;
  }
  return next;
}

}  // namespace

void ResolveEntryPoints(TAssembly& assembly, TWord& address) {
  const std::vector<int> next = NextEntryCandidates(assembly);
  bool inside = false;
  bool firstStart = true;
  for (int line = 0; line < assembly.LineCount(); ++line) {
    TAsmLineRecord& r = assembly.Records[line];
    if (r.OpCode == kOpSTART) {
      inside = true;
      const std::string_view operand = assembly.Operand(line);
      if (operand.empty()) {
        const int entry = next[line] >= 0 ? next[line] : assembly.LineCount() - 1;
        r.Address = assembly.Records[entry].Address;
      } else if (IsLetter(operand.front())) {
        const TLookup entry = ResolveLabel(assembly, operand, line, true);
        if (entry.Error != aeNone) assembly.Fail(line, entry.Error, r.OperandField);
        r.Address = entry.Value;
      } else {
        assembly.Fail(line, aeStartOperand, TFieldPos(r.OperandField.Column(), 1));
      }
      if (firstStart) address = r.Address;
      firstStart = false;
    } else if (r.OpCode == kOpEND) {
      inside = false;
    } else if (r.OpCode != kOpNone && !inside && !assembly.Extended) {
      // One report for a whole run of lines outside START and END.
      assembly.Fail(line, aeStartMissing, r.OpField);
      inside = true;
    }
  }
}

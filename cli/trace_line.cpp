/*
 * Builds a trace line by comparing the machine after an instruction with the registers saved
 * before it. The instruction's address comes from the saved registers, everything else from the
 * machine as it is now.
 */
#include "cli/trace_line.h"

#include <algorithm>
#include <cstdio>

#include "assembler/operation_table.h"

namespace {

std::string Hex(TWord value) {
  char text[8];
  std::snprintf(text, sizeof text, "%04X", unsigned{value});
  return text;
}

std::string_view Mnemonic(unsigned code) {
  for (const TOperationRow& row : kOperationTable) {
    // Rows of these forms are passed over even if their Code matches, so they never supply the
    // mnemonic.
    if (row.Code == code && row.Form != TOperandForm::Entry && row.Form != TOperandForm::End &&
        row.Form != TOperandForm::Constant && row.Form != TOperandForm::WordCount &&
        row.Form != TOperandForm::Attribute && row.Form != TOperandForm::NameList &&
        row.Form != TOperandForm::Value)
      return row.Mnemonic;
  }
  return "?";
}

}  // namespace

std::string TraceLine(const TCometMachine& machine, const TWord (&before)[kRegisterCount],
                      const std::vector<TWord>& words) {
  // The machine's own PC has already moved on.
  const TWord pc = before[kRegPC];
  // The operation code is the high byte: 1012 gives 10.
  const unsigned code = machine.ReadWord(pc) >> 8;
  const int length = code == ocIN || code == ocOUT ? 4 : 2;
  std::string line = Hex(pc) + ":";
  for (int i = 0; i < length; ++i) {
    line += ' ';
    // The cast wraps the address, so the word after FFFF is read at 0000.
    line += Hex(machine.ReadWord(static_cast<TWord>(pc + i)));
  }
  line += ' ';
  line += Mnemonic(code);
  for (int n = 0; n < kRegisterCount; ++n) {
    if (machine.GetRegister(n) != before[n])
      line += std::string(" ") + kMachineRegisterNames[n] + "=" + Hex(machine.GetRegister(n));
  }
  std::vector<TWord> seen;
  for (TWord address : words) {
    // An address written twice is shown once, since only its present value is printed.
    if (std::find(seen.begin(), seen.end(), address) != seen.end()) continue;
    seen.push_back(address);
    line += " [" + Hex(address) + "]=" + Hex(machine.ReadWord(address));
  }
  return line;
}

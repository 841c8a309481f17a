#pragma once

#include <string_view>
#include <vector>

#include "assembler/asm_types.h"
#include "assembler/object_code_writer.h"
#include "assembler/operand_syntax.h"
#include "assembler/source_text.h"
#include "assembler/symbol_index.h"

// Everything one assembly works on: the source, the mode, the records, the object words, the
// first error and the label index.
struct TAssembly {
  TAssembly(const TSourceLines& source, bool extended, std::vector<TAsmLineRecord>& records,
            std::vector<TWord>& objectCode);

  std::vector<std::string_view> Lines;  // the visible part of every line
  bool Extended;
  std::vector<TAsmLineRecord>& Records;
  TObjectCodeWriter ObjectCode;
  TAsmError Error;
  TSymbolIndex Symbols;  // built after the scan

  int LineCount() const { return static_cast<int>(Lines.size()); }
  std::string_view Text(int line, TFieldPos pos) const { return FieldText(Lines[line], pos); }
  std::string_view Label(int line) const {
    return Lines[line].substr(0, Records[line].LabelLength);
  }
  std::string_view Operand(int line) const { return Text(line, Records[line].OperandField); }
  // Reports through the first-error-wins rule.
  void Fail(int line, TAsmErrorCode code, TFieldPos pos) { SetAsmError(Error, line, code, pos); }
  // Reports the form or range error of a checked numeral at pos; true when it is valid.
  bool ReportNumeral(int line, const TCheckedNumeral& numeral, TFieldPos pos,
                     TAsmErrorCode formError, TAsmErrorCode rangeError) {
    switch (numeral.Check) {
      case TNumeralCheck::Valid: return true;
      case TNumeralCheck::Malformed: Fail(line, formError, pos); break;
      case TNumeralCheck::OutOfRange: Fail(line, rangeError, pos); break;
    }
    return false;
  }
};

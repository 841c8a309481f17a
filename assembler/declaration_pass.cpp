/*
 * Tests what the source declares, in line order: first the names on a GLOBL or EXTRN line, then
 * the label field, both against the symbol index, which must be filled beforehand. Errors are
 * reported and the loop goes on; no address or object word is written here.
 */
#include "assembler/assembly.h"
#include "assembler/operation_table.h"
#include "assembler/passes.h"

namespace {

// The items of a GLOBL or EXTRN line, each against the labels and the other declarations.
void CheckNameList(TAssembly& assembly, int line) {
  const TAsmLineRecord& r = assembly.Records[line];
  const TSymbolIndex& symbols = assembly.Symbols;
  const bool global = r.OpCode == kOpGLOBL;
  const std::string_view operand = assembly.Operand(line);
  if (OperandItem(operand, 1).Length() == 0) {
    assembly.Fail(line, aeOperandMissing, ItemPosInLine(r.OperandField, OperandItem(operand, 1)));
  }
  ForEachLeadingItem(operand, [&](TFieldPos item) {
    const std::string_view name = operand.substr(item.Column() - 1, item.Length());
    const TFieldPos pos = ItemPosInLine(r.OperandField, item);
    // The search covers only the program this line belongs to; a negative result means the name is
    // not defined there.
    const bool defined = symbols.LabelLine(symbols.ProgramOf(line), name) >= 0;
    if (global && !defined) assembly.Fail(line, aeGlobalNotDefined, pos);
    if (!global && defined) assembly.Fail(line, aeExternDefined, pos);
    // Tried only for a name not defined here, so one EXTRN item cannot get both this error and
    // aeExternDefined.
    if (!global && !defined && symbols.StartLine(name) >= 0) {
      assembly.Fail(line, aeExternProgramName, pos);
    }
    // Another GLOBL item lists the name; the item under test does not count itself.
    const bool declared = symbols.GlobalCount(name) - (global ? 1 : 0) > 0;
    // Two GLOBL items with one name give a count of 2, and 2 - 1 = 1 for both, so both are
    // reported.
    if (global && declared) assembly.Fail(line, aeGlobalTwice, pos);
    if (!global && !declared) assembly.Fail(line, aeExternNotGlobal, pos);
  });
}

// A label is defined once per program, and a program name nowhere else.
void CheckLabel(TAssembly& assembly, int line) {
  const TAsmLineRecord& r = assembly.Records[line];
  const TSymbolIndex& symbols = assembly.Symbols;
  const std::string_view label = assembly.Label(line);
  const TFieldPos pos(1, r.LabelLength);
  if (IsCodeLine(r.OpCode) || r.OpCode == kOpEQU) {
    const int first = symbols.FirstLabelLine(line);
    if (first >= 0 && first < line) assembly.Fail(line, aeLabelDefined, pos);
    if (symbols.StartLine(label) >= 0) assembly.Fail(line, aeProgramName, pos);
  } else if (r.OpCode == kOpSTART) {
    const int first = symbols.StartLine(label);
    if (first >= 0 && first < line) assembly.Fail(line, aeProgramName, pos);
  } else if (r.OpCode == kOpEND || r.OpCode == kOpGLOBL || r.OpCode == kOpEXTRN) {
    assembly.Fail(line, aeLabelNotAllowed, pos);
  }
}

}  // namespace

void CheckDeclarations(TAssembly& assembly) {
  for (int line = 0; line < assembly.LineCount(); ++line) {
    const TAsmLineRecord& r = assembly.Records[line];
    if (r.OpCode == kOpGLOBL || r.OpCode == kOpEXTRN) CheckNameList(assembly, line);
    if (r.LabelLength > 0) CheckLabel(assembly, line);
  }
}

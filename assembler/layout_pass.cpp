/*
 * Gives lines their addresses. The layout walk calls Visit in source order for the checks on
 * operand counts, START and END, and Place in layout order, where a line takes the location
 * counter and then moves it on by its size. Code generation follows the same walk, so a size
 * counted here has to agree with the words appended there, or labels would point at the wrong
 * words.
 */
#include "assembler/assembly.h"
#include "assembler/layout_walk.h"
#include "assembler/operand_syntax.h"
#include "assembler/operation_table.h"
#include "assembler/passes.h"

namespace {

// Lines that take the location counter as their address when placed.
bool TakesAddress(std::uint8_t op) {
  // EQU passes this test too, and keeps the counter as its address only when its constant is
  // faulty.
  return op != kOpNone && op != kOpEND && op != kOpSECT && op != kOpGLOBL && op != kOpEXTRN;
}

class TLayoutPass : public TLayoutVisitor {
 public:
  TLayoutPass(TAssembly& assembly, TWord loadAddress) : a_(assembly), counter_(loadAddress) {}

  // Whether the walk's sweeps end inside a program (a START without its END).
  bool EndedInsideProgram() const { return insideProgram_; }

  void Visit(int line) override {
    const TAsmLineRecord& r = a_.Records[line];
    CheckOperandCount(line);
    if (r.OpCode == kOpSTART) {
      // A second START before the END of the same program.
      if (insideProgram_) a_.Fail(line, aeStartTwice, r.OpField);
      insideProgram_ = true;
    } else if (r.OpCode == kOpEND) {
      insideProgram_ = false;
    }
  }

  void BadSectionAttribute(int line) override {
    a_.Fail(line, aeSectionAttribute, a_.Records[line].OperandField);
    // The walk asks WalkEnds after a sweep, so the remaining lines of this sweep are still visited
    // and placed.
    lastSweep_ = true;
  }

  bool WalkEnds() const override { return lastSweep_; }

  void Place(int line) override {
    TAsmLineRecord& r = a_.Records[line];
    // Set before the counter moves, so that a label names the first word of its line.
    if (TakesAddress(r.OpCode)) r.Address = counter_;
    const TOperationRow* row = OperationRowOf(r.OpCode);
    if (row == nullptr) return;
    switch (row->Form) {
      case TOperandForm::RegisterAddress:
      case TOperandForm::AddressOnly:
      case TOperandForm::Register:
      case TOperandForm::NoOperand:
      case TOperandForm::InOut:
      case TOperandForm::Port: Advance(row->Words); break;
      case TOperandForm::Constant: PlaceConstant(line); break;
      case TOperandForm::WordCount: PlaceStorage(line); break;
      case TOperandForm::Value: PlaceValue(line); break;
      case TOperandForm::Entry:
      case TOperandForm::End:
      case TOperandForm::Attribute:
      case TOperandForm::NameList: break;
    }
  }

 private:
  // The cast keeps the counter modulo 65,536: two words from 65535 leave it at 1.
  void Advance(long words) { counter_ = static_cast<TWord>(counter_ + words); }

  void CheckOperandCount(int line) {
    const TAsmLineRecord& r = a_.Records[line];
    const TOperationRow* row = OperationRowOf(r.OpCode);
    // A negative MinOperands marks an operation whose operands are not counted here.
    if (row == nullptr || row->MinOperands < 0) return;
    const int count = OperandCount(a_.Operand(line));
    if (count < row->MinOperands || count > row->MaxOperands) {
      a_.Fail(line, aeOperandCount, r.OperandField);
    }
  }

  void PlaceConstant(int line) {
    const TAsmLineRecord& r = a_.Records[line];
    const std::string_view operand = a_.Operand(line);
    if (operand.empty() || operand.front() != kQuote) {
      // Numerals, hex constants and labels take one word; their form is checked in code
      // generation.
      Advance(1);
    } else if (IsCharacterConstant(operand)) {
      // One word per byte without the two quotes: 'ABC' has size 5 and takes 3 words.
      Advance(static_cast<long>(operand.size()) - 2);
    } else {
      const TFieldPos field = r.OperandField;
      // Points at the empty spot just after the field: column 10 with length 4 gives column 14.
      a_.Fail(line, aeClosingQuote, FieldPosAt(field.Column() + field.Length(), 0));
    }
  }

  // Reports the form or range error of a numeral at the operand; true when it is valid.
  bool Valid(int line, const TCheckedNumeral& numeral, TAsmErrorCode formError,
             TAsmErrorCode rangeError) {
    return a_.ReportNumeral(line, numeral, a_.Records[line].OperandField, formError, rangeError);
  }

  void PlaceStorage(int line) {
    const TCheckedNumeral count = CheckDecimal(a_.Operand(line), 0, 65535);
    // A faulty count moves nothing, and code generation likewise appends nothing for it; a count
    // of 0 is valid and takes no room.
    if (Valid(line, count, aeDsNumeral, aeDsRange)) Advance(count.Value);
  }

  void PlaceValue(int line) {
    TAsmLineRecord& r = a_.Records[line];
    if (r.LabelLength == 0) a_.Fail(line, aeEquWithoutLabel, TFieldPos(1, 0));
    const std::string_view operand = a_.Operand(line);
    const char first = operand.empty() ? '\0' : operand.front();
    if (first == '-' || IsDigit(first)) {
      const TCheckedNumeral value = CheckDecimal(operand, kWordMin, kWordMax);
      // Negative values wrap into the word: -1 is stored as 65535.
      if (Valid(line, value, aeEquNumeral, aeEquRange)) r.Address = static_cast<TWord>(value.Value);
    } else if (first == '#') {
      const std::optional<TWord> value = ParseHexConstant(operand);
      if (value) {
        r.Address = *value;
      } else {
        a_.Fail(line, aeEquHexConstant, r.OperandField);
      }
    } else {
      a_.Fail(line, aeEquConstant, r.OperandField);
    }
  }

  TAssembly& a_;
  TWord counter_;
  bool insideProgram_ = false;  // S
  bool lastSweep_ = false;
};

}  // namespace

void LayOutLines(TAssembly& assembly, TWord loadAddress) {
  TLayoutPass pass(assembly, loadAddress);
  RunLayoutWalk(assembly, pass);
  // True only after a START line was visited, so there is at least one line and the index below is
  // not negative.
  if (pass.EndedInsideProgram()) {
    assembly.Fail(assembly.LineCount() - 1, aeEndMissing, TFieldPos(1, 255));
  }
}

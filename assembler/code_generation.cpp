#include "assembler/assembly.h"
#include "assembler/layout_walk.h"
#include "assembler/operand_syntax.h"
#include "assembler/operation_table.h"
#include "assembler/passes.h"

namespace {

// Turns every placed line into its words. Within a line the operands are read, and their
// errors reported, in the order GR, XR, adr; a word is appended even when its operand is faulty.
class TCodeGeneration : public TLayoutVisitor {
 public:
  explicit TCodeGeneration(TAssembly& assembly) : a_(assembly) {}

  void Place(int line) override {
    TAsmLineRecord& r = a_.Records[line];
    const std::uint64_t before = a_.ObjectCode.Appended();
    if (const TOperationRow* row = OperationRowOf(r.OpCode)) Generate(line, *row);
    r.WordCount = static_cast<std::uint16_t>(a_.ObjectCode.Appended() - before);
  }

 private:
  void Generate(int line, const TOperationRow& row) {
    const unsigned op = row.Code << 8;
    switch (row.Form) {
      case TOperandForm::RegisterAddress: {
        const TWord gr = Register(line, 1);
        const TWord xr = Index(line, 3);
        Append(op | gr | xr);
        Append(Address(line, 2));
        break;
      }
      case TOperandForm::AddressOnly:
        Append(op | Index(line, 2));
        Append(Address(line, 1));
        break;
      case TOperandForm::Register:
        Append(op | Register(line, 1));
        Append(0);
        break;
      case TOperandForm::NoOperand:
        Append(op);
        Append(0);
        break;
      case TOperandForm::InOut:
        Append(op);
        Append(LabelItem(line, 1));
        Append(op);
        Append(LabelItem(line, 2));
        break;
      case TOperandForm::Port:
        Append(op);
        Append(Port(line));
        break;
      case TOperandForm::Constant: Constant(line); break;
      case TOperandForm::WordCount: Storage(line); break;
      case TOperandForm::Entry:
      case TOperandForm::End:
      case TOperandForm::Attribute:
      case TOperandForm::NameList:
      case TOperandForm::Value: break;
    }
  }

  void Append(unsigned word) { a_.ObjectCode.Append(static_cast<TWord>(word)); }

  std::string_view ItemText(int line, int k) const { return OperandItemText(a_.Operand(line), k); }
  TFieldPos ItemPos(int line, int k) const {
    return ItemPosInLine(a_.Records[line].OperandField, OperandItem(a_.Operand(line), k));
  }

  // The GR field (bits 7 to 4) from item k.
  TWord Register(int line, int k) {
    const int gr = ParseGR(ItemText(line, k));
    if (gr <= 4) return static_cast<TWord>(gr << 4);
    a_.Fail(line, aeGeneralRegister, ItemPos(line, k));
    return 0;
  }

  // The XR field (bits 3 to 0) from item k; the empty item is no index.
  TWord Index(int line, int k) {
    const int xr = ParseXR(ItemText(line, k));
    if (xr == kRegisterNotNamed) {
      a_.Fail(line, aeIndexRegister, ItemPos(line, k));
    } else if (xr == kRegisterIsGR0) {
      a_.Fail(line, aeIndexGR0, ItemPos(line, k));
    } else {
      return static_cast<TWord>(xr);
    }
    return 0;
  }

  TWord Lookup(int line, std::string_view name, TFieldPos pos) {
    const TLookup found = ResolveLabel(a_, name, line, false);
    if (found.Error != aeNone) a_.Fail(line, found.Error, pos);
    return found.Value;
  }

  // A decimal numeral in [low, high]; 0 after its form or range error.
  TWord Numeral(int line, std::string_view text, TFieldPos pos, TAsmErrorCode formError,
                TAsmErrorCode rangeError, std::int32_t low, std::int32_t high) {
    const TCheckedNumeral numeral = CheckDecimal(text, low, high);
    a_.ReportNumeral(line, numeral, pos, formError, rangeError);
    return static_cast<TWord>(numeral.Value);
  }

  // adr from item k: a label or a decimal numeral.
  TWord Address(int line, int k) {
    const std::string_view text = ItemText(line, k);
    const TFieldPos pos = ItemPos(line, k);
    const char first = text.empty() ? '\0' : text.front();
    if (IsLetter(first)) return Lookup(line, text, pos);
    if (IsDigit(first) || first == '-') {
      return Numeral(line, text, pos, aeOperandNumeral, aeNumeralRange, kWordMin, kWordMax);
    }
    a_.Fail(line, aeAddress, pos);
    return 0;
  }

  // IN and OUT take labels only.
  TWord LabelItem(int line, int k) {
    const std::string_view text = ItemText(line, k);
    if (!text.empty() && IsLetter(text.front())) return Lookup(line, text, ItemPos(line, k));
    a_.Fail(line, aeOperandLabel, ItemPos(line, k));
    return 0;
  }

  // The port number of INPUT and OUTPUT, 0 to 255, from the whole operand.
  TWord Port(int line) {
    const std::string_view text = a_.Operand(line);
    const TFieldPos pos = a_.Records[line].OperandField;
    const char first = text.empty() ? '\0' : text.front();
    if (IsLetter(first)) {
      const TWord value = Lookup(line, text, pos);
      if (value > 255) a_.Fail(line, aePortLabelRange, pos);
      return value;
    }
    if (IsDigit(first) || first == '-') {
      return Numeral(line, text, pos, aeOperandNumeral, aePortRange, 0, 255);
    }
    a_.Fail(line, aeAddress, pos);
    return 0;
  }

  void Constant(int line) {
    const std::string_view text = a_.Operand(line);
    const TFieldPos pos = a_.Records[line].OperandField;
    const char first = text.empty() ? '\0' : text.front();
    if (IsDigit(first) || first == '-') {
      Append(Numeral(line, text, pos, aeDcNumeral, aeNumeralRange, kWordMin, kWordMax));
    } else if (first == '#') {
      const std::optional<TWord> value = ParseHexConstant(text);
      if (!value) a_.Fail(line, aeDcHexConstant, pos);
      Append(value.value_or(0));
    } else if (IsLetter(first)) {
      Append(Lookup(line, text, pos));
    } else if (first == kQuote) {
      // One word per byte between the first and the last byte of the field.
      const std::string_view bytes = text.size() >= 2 ? text.substr(1, text.size() - 2) : "";
      a_.ObjectCode.AppendBytes(bytes);
    }
  }

  void Storage(int line) {
    const TCheckedNumeral count = CheckDecimal(a_.Operand(line), 0, 65535);
    if (count.Check == TNumeralCheck::Valid) a_.ObjectCode.AppendZeros(count.Value);
  }

  TAssembly& a_;
};
}  // namespace

void GenerateCode(TAssembly& assembly) {
  TCodeGeneration pass(assembly);
  RunLayoutWalk(assembly, pass);
  assembly.ObjectCode.Finish();
}

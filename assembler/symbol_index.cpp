/*
 * Indexes the names of a scanned source and turns a label into an address. One walk over the lines
 * splits the source into programs at END and collects labels, START labels, EXTRN and GLOBL names;
 * the lookups read those tables. Resolving also reads the addresses in the records, so the lines
 * must be laid out before its results count.
 */
#include "assembler/symbol_index.h"

#include "assembler/assembly.h"
#include "assembler/operation_table.h"

namespace {

constexpr int kLocalNameLength = 6;

// Calls visit(name) for each name a GLOBL or EXTRN line lists, up to its first empty item.
template <class TVisit>
void ForEachListedName(const TAssembly& assembly, int line, TVisit visit) {
  const std::string_view operand = assembly.Operand(line);
  ForEachLeadingItem(
      operand, [&](TFieldPos item) { visit(operand.substr(item.Column() - 1, item.Length())); });
}

}  // namespace

// Adds to the tables without emptying them, so it expects a fresh index: older segments would keep
// the low program numbers.
void TSymbolIndex::Build(const TAssembly& assembly) {
  const int count = assembly.LineCount();
  programOf_.assign(count, 0);
  firstLabelLine_.assign(count, -1);
  // Each program's segments are built when its END is reached, while its lines are fresh.
  std::vector<TNameTable::TEntry> labels;
  std::vector<TNameTable::TEntry> externs;
  std::vector<TNameTable::TEntry> starts;
  std::vector<int> firstLines;
  const auto endProgram = [&] {
    labels_.AddSegment(labels, &firstLines);
    for (std::size_t k = 0; k < labels.size(); ++k) firstLabelLine_[labels[k].Line] = firstLines[k];
    // Added even when empty, so that segment numbers stay equal to program numbers.
    externs_.AddSegment(externs);
    labels.clear();
    externs.clear();
  };
  std::size_t labelCount = 0;
  for (int line = 0; line < count; ++line)
    labelCount += !assembly.Label(line).empty() && assembly.Records[line].OpCode != kOpSECT;
  labels_.Reserve(labelCount);
  int program = 0;
  for (int line = 0; line < count; ++line) {
    programOf_[line] = program;
    const std::uint8_t op = assembly.Records[line].OpCode;
    const std::string_view label = assembly.Label(line);
    if (!label.empty() && op != kOpSECT) labels.push_back({label, line});
    if (!label.empty() && op == kOpSTART) starts.push_back({label, line});
    if (op == kOpEXTRN) {
      ForEachListedName(assembly, line, [&](std::string_view name) {
        externs.push_back({name, line});
      });
    }
    if (op == kOpGLOBL) {
      ForEachListedName(assembly, line, [&](std::string_view name) {
        ++globals_.try_emplace(name, TGlobal{line, 0}).first->second.Count;
      });
    }
    // An END on the last line opens no further program; the call after the loop closes its
    // program.
    if (op == kOpEND && line + 1 < count) {
      endProgram();
      ++program;
    }
  }
  endProgram();
  starts_.AddSegment(starts);
}

int TSymbolIndex::LabelLine(int program, std::string_view name) const {
  return labels_.Find(program, name);
}

int TSymbolIndex::StartLine(std::string_view name) const {
  return starts_.Find(0, name);
}

bool TSymbolIndex::ExternDeclares(int program, std::string_view name) const {
  return externs_.Find(program, name) >= 0;
}

int TSymbolIndex::GlobalLine(std::string_view name) const {
  const auto found = globals_.find(name);
  return found == globals_.end() ? -1 : found->second.FirstLine;
}

int TSymbolIndex::GlobalCount(std::string_view name) const {
  const auto found = globals_.find(name);
  return found == globals_.end() ? 0 : found->second.Count;
}

// Tries the line's own program, then the START labels of the whole source, then, in extended mode,
// names its program lists in EXTRN. With localOnly it stops after the first step and looks up at
// most six bytes: ABCDEFGH becomes ABCDEF.
TLookup ResolveLabel(const TAssembly& assembly, std::string_view name, int line, bool localOnly) {
  const TSymbolIndex& symbols = assembly.Symbols;
  if (localOnly) name = name.substr(0, std::min(name.size(), std::size_t{kLocalNameLength}));
  const int program = symbols.ProgramOf(line);
  if (const int local = symbols.LabelLine(program, name); local >= 0) {
    return {assembly.Records[local].Address, aeNone};
  }
  if (localOnly) return {0, aeLabelNotFound};
  if (const int start = symbols.StartLine(name); start >= 0) {
    return {assembly.Records[start].Address, aeNone};
  }
  if (!assembly.Extended || !symbols.ExternDeclares(program, name)) return {0, aeLabelNotFound};
  // The first GLOBL line listing the name decides which program is searched for its definition.
  const int global = symbols.GlobalLine(name);
  if (global < 0) return {0, aeUnresolvedExtern};
  // A GLOBL whose program does not define the name has been reported (aeGlobalNotDefined); the
  // value is 0.
  const int defining = symbols.LabelLine(symbols.ProgramOf(global), name);
  return {defining >= 0 ? assembly.Records[defining].Address : TWord{0}, aeNone};
}

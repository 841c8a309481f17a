/*
 * Answers an editor's questions about one fixed set of source lines. The constructor assembles
 * them once and scans each line, filling the tables that the queries share: the program number and
 * operation of each line, and the labels with an index by name. Position queries go from SpanAt
 * through NameAt to Resolve, which picks the label a name means on a given line; Hover calls
 * SpanAt and Resolve directly. Symbols rebuilds the outline from the tables, while FormatLine is
 * static and needs only the line it is given.
 */
#include "app/source_assist.h"

#include <algorithm>
#include <cstdio>
#include <unordered_set>

#include "app/cp932_codec.h"
#include "app/help_summary.h"
#include "assembler/casl_assembler.h"
#include "assembler/error_messages.h"
#include "assembler/line_scan.h"
#include "assembler/operation_table.h"
#include "assembler/source_text.h"
#include "machine/interface_text.h"

namespace {

constexpr const char* kTextContext = "SourceAssist";
constexpr const char* kLabelText = TSUMIKI_TEXT("SourceAssist", "ラベル %1");
constexpr const char* kAddressText = TSUMIKI_TEXT("SourceAssist", "番地 %1");
constexpr const char* kDefinedText = TSUMIKI_TEXT("SourceAssist", "%1 行目で定義");
constexpr const char* kNotAssembledText =
    TSUMIKI_TEXT("SourceAssist", "番地はアセンブルできたときに示します");

constexpr int kTabWidth = 8;

std::string HexWord(TWord word) {
  char text[8];
  std::snprintf(text, sizeof text, "#%04X", static_cast<unsigned>(word));
  return text;
}

std::string_view SpanText(std::string_view line, const TSyntaxSpan& span) {
  return line.substr(span.Start, span.Length);
}

bool NamesLabel(TSyntaxClass kind) {
  return kind == TSyntaxClass::Label || kind == TSyntaxClass::Name;
}

}  // namespace

TSourceAssist::TSourceAssist(TSourceLines lines, bool extended, TWord startAddress)
    : lines_(std::move(lines)), extended_(extended) {
  // This comes before the assembly and the sizing of the tables, so that error lines, records and
  // the per-line vectors all refer to the same lines.
  ApplyEndOfSource(lines_);
  TCaslAssembler assembler;
  TWord entry = startAddress;
  error_ = assembler.AssembleSource(lines_, extended_, entry);
  records_ = assembler.Records();

  programOf_.resize(lines_.size());
  opCodes_.resize(lines_.size());
  int program = 0;
  for (int n = 0; n < static_cast<int>(lines_.size()); ++n) {
    const TLineScan scan = ScanLine(VisibleLine(lines_[n]), extended_);
    programOf_[n] = program;
    opCodes_[n] = scan.OpCode;
    if (scan.LabelLength > 0) {
      labels_.push_back({lines_[n].substr(0, scan.LabelLength),
                         {n, 0, scan.LabelLength},
                         program,
                         scan.OpCode == kOpSECT,
                         scan.OpCode == kOpSTART});
    }
    if (scan.OpCode == kOpEND) ++program;
  }
  // Built once labels_ is complete: the views point into its names.
  for (int k = 0; k < static_cast<int>(labels_.size()); ++k) {
    labelsNamed_[labels_[k].Name].push_back(k);
  }
}

std::optional<TSourceDiagnostic> TSourceAssist::Diagnostic() const {
  if (error_.Code == aeNone) return std::nullopt;
  TSourceDiagnostic diagnostic;
  diagnostic.Code = error_.Code;
  diagnostic.Message = std::string(AsmErrorMessage(error_.Code));
  const int line = error_.Line;
  // The error may lie after the last line, where there is no text to measure; the range is then
  // empty at column 0.
  const int lineLength =
      line < static_cast<int>(lines_.size()) ? static_cast<int>(lines_[line].size()) : 0;
  // The assembler's column counts from 1, and the range is kept within the line. On a line of 8
  // bytes, column 3 with length 10 gives start 2 and length 6, and column 12 gives start 8 and
  // length 0.
  const int start = std::min(std::max(error_.Pos.Column(), 1) - 1, lineLength);
  diagnostic.Range = {line, start, std::min(error_.Pos.Length(), lineLength - start)};
  return diagnostic;
}

std::optional<TSyntaxSpan> TSourceAssist::SpanAt(int line, int column) const {
  if (line < 0 || line >= static_cast<int>(lines_.size()) || column < 0) return std::nullopt;
  const std::vector<TSyntaxSpan> spans = SyntaxSpans(lines_[line], extended_);
  std::optional<TSyntaxSpan> before;
  for (const TSyntaxSpan& span : spans) {
    if (column >= span.Start && column < span.Start + span.Length) return span;
    // A span that ends here is only a fallback, as the next one may begin at the same column. With
    // spans at 0 to 2 and at 3, column 3 finds the second.
    if (column == span.Start + span.Length) before = span;
  }
  return before;
}

std::optional<TSourceRange> TSourceAssist::NameAt(int line, int column, std::string* name) const {
  const std::optional<TSyntaxSpan> span = SpanAt(line, column);
  if (!span || !NamesLabel(span->Class)) return std::nullopt;
  *name = std::string(SpanText(lines_[line], *span));
  return TSourceRange{line, span->Start, span->Length};
}

// A name used on a line means the label of the line's own program, else a program's name (its
// START label), else in extended mode a label of another program (one it declares EXTRN).
const TSourceAssist::TLabel* TSourceAssist::Resolve(std::string_view name, int line) const {
  // The line is not checked here: callers pass one that SpanAt has accepted or one from a loop
  // over lines_.
  const int program = programOf_[line];
  const TLabel* section = nullptr;
  const TLabel* start = nullptr;
  const TLabel* other = nullptr;
  const auto named = labelsNamed_.find(name);
  if (named == labelsNamed_.end()) return nullptr;
  for (const int k : named->second) {
    const TLabel& label = labels_[k];
    if (label.Program == program) {
      // A section's name gives way to an ordinary label of the same program, even when the SECT
      // line comes first, so the search goes on.
      if (!label.Section) return &label;
      if (!section) section = &label;
    }
    if (label.Start && !start) start = &label;
    if (!other) other = &label;
  }
  if (section) return section;
  if (start) return start;
  return extended_ ? other : nullptr;
}

std::optional<TSourceRange> TSourceAssist::Definition(int line, int column) const {
  std::string name;
  if (!NameAt(line, column, &name)) return std::nullopt;
  const TLabel* label = Resolve(name, line);
  if (!label) return std::nullopt;
  return label->Range;
}

std::vector<TSourceRange> TSourceAssist::References(int line, int column,
                                                    bool withDefinition) const {
  std::string name;
  std::vector<TSourceRange> found;
  if (!NameAt(line, column, &name)) return found;
  const TLabel* target = Resolve(name, line);
  if (!target) return found;
  for (int n = 0; n < static_cast<int>(lines_.size()); ++n) {
    // Only lines that hold the name can name the label.
    if (VisibleLine(lines_[n]).find(name) == std::string_view::npos) continue;
    for (const TSyntaxSpan& span : SyntaxSpans(lines_[n], extended_)) {
      if (!NamesLabel(span.Class) || SpanText(lines_[n], span) != name) continue;
      const TSourceRange range{n, span.Start, span.Length};
      // The definition is listed only on request. Any other place must resolve to the same label
      // from its own line, which leaves out an equal name that means another program's label.
      // Comparing pointers works because labels_ does not change after construction.
      if (range == target->Range ? withDefinition : Resolve(name, n) == target) {
        found.push_back(range);
      }
    }
  }
  return found;
}

std::string TSourceAssist::Hover(int line, int column) const {
  const std::optional<TSyntaxSpan> span = SpanAt(line, column);
  if (!span) return {};
  const std::string_view text = SpanText(lines_[line], *span);
  switch (span->Class) {
    case TSyntaxClass::Operation:
    case TSyntaxClass::BadOperation: return std::string(HelpSummary(text));
    case TSyntaxClass::Register: return std::string(HelpSummary("GR"));
    case TSyntaxClass::Label:
    case TSyntaxClass::Name: break;
    default: return {};
  }
  const TLabel* label = Resolve(text, line);
  if (!label) return {};
  const int defined = label->Range.Line;
  std::string hover =
      "**" +
      FormatInterfaceText(InterfaceText(kTextContext, kLabelText), {"`" + label->Name + "`"}) +
      "**\n\n";
  // The records are looked up by source line, and their addresses are shown only when the whole
  // source assembled.
  if (error_.Code == aeNone && defined < static_cast<int>(records_.size())) {
    hover += FormatInterfaceText(InterfaceText(kTextContext, kAddressText),
                                 {HexWord(records_[defined].Address)});
  } else {
    hover += InterfaceText(kTextContext, kNotAssembledText);
  }
  // Two spaces before the line break make Markdown keep it as a break.
  hover += "  \n" + FormatInterfaceText(InterfaceText(kTextContext, kDefinedText),
                                        {std::to_string(defined + 1)});
  hover += "\n\n```casl\n" + Cp932ToUtf8(VisibleLine(lines_[defined])) + "\n```";
  return hover;
}

std::vector<TCompletion> TSourceAssist::Completions() const {
  std::vector<TCompletion> items;
  for (const TOperationRow& row : kOperationTable) {
    if (!row.ExtendedOnly || extended_) {
      items.push_back({std::string(row.Mnemonic), TCompletionKind::Operation});
    }
  }
  for (std::size_t k = 5; k < kRegisterNames.size(); ++k) {
    items.push_back({std::string(kRegisterNames[k]), TCompletionKind::Register});
  }
  std::unordered_set<std::string_view> seen;
  for (const TLabel& label : labels_) {
    // Programs may repeat a label name, which is offered once, at its first place. The views in
    // the set stay valid because they refer to the strings in labels_.
    if (seen.insert(label.Name).second) items.push_back({label.Name, TCompletionKind::Label});
  }
  return items;
}

std::vector<TSourceSymbol> TSourceAssist::Symbols() const {
  std::vector<TSourceSymbol> symbols;
  const int lineCount = static_cast<int>(lines_.size());
  // Walks labels_ in step with the lines. The constructor stores at most one label per line, in
  // line order, so each labelled line must advance this index; otherwise later labels would no
  // longer match.
  std::size_t nextLabel = 0;
  for (int first = 0; first < lineCount;) {
    const int program = programOf_[first];
    int last = first;
    while (last + 1 < lineCount && programOf_[last + 1] == program) ++last;

    // The program's labels, in sections where SECT lines cut it.
    std::vector<TSourceSymbol> members;
    std::optional<TSourceSymbol> named;
    TSourceSymbol* section = nullptr;
    for (int n = first; n <= last; ++n) {
      if (opCodes_[n] == kOpSECT) {
        TSourceSymbol symbol{{}, TSymbolKind::Section, n, last, {n, 0, 0}, {}};
        const TLabel* label = nextLabel < labels_.size() && labels_[nextLabel].Range.Line == n
                                  ? &labels_[nextLabel]
                                  : nullptr;
        if (label) {
          symbol.Name = label->Name;
          symbol.NameRange = label->Range;
          ++nextLabel;
        } else {
          symbol.Name = "SECT";
          symbol.NameRange = {n, 0, 0};
        }
        if (section) section->LastLine = n - 1;
        members.push_back(std::move(symbol));
        // The push may move the elements, so the pointer is taken anew after it. Until the next
        // SECT, labels go into Children and members does not grow, which keeps the pointer valid.
        section = &members.back();
        continue;
      }
      if (nextLabel >= labels_.size() || labels_[nextLabel].Range.Line != n) continue;
      const TLabel& label = labels_[nextLabel++];
      // Only the first START label names the program; a further one is listed as an ordinary
      // label.
      if (label.Start && !named) {
        named = TSourceSymbol{label.Name, TSymbolKind::Program, first, last, label.Range, {}};
        continue;
      }
      TSourceSymbol symbol{label.Name, TSymbolKind::Label, n, n, label.Range, {}};
      (section ? section->Children : members).push_back(std::move(symbol));
    }
    if (named) {
      named->Children = std::move(members);
      symbols.push_back(std::move(*named));
    } else {
      // Without a START label there is no program entry, and its sections and labels move up to
      // the top level.
      for (TSourceSymbol& member : members) symbols.push_back(std::move(member));
    }
    first = last + 1;
  }
  return symbols;
}

std::string TSourceAssist::FormatLine(std::string_view line, bool extended, bool spaces) {
  if (line.size() > kMaxLineBytes) return std::string(line);
  const TLineScan scan = ScanLine(line, extended);
  if (scan.ErrorCode != aeNone || scan.OpCode == 0) return std::string(line);
  std::vector<std::string_view> fields = {line.substr(0, scan.LabelLength),
                                          FieldText(line, scan.OpField)};
  const std::string_view operands = FieldText(line, scan.OperandField);
  // The scan's column counts from 1, and 0 becomes -1 here, so hasComment tests the column before
  // it indexes the line.
  const int comment = scan.CommentColumn - 1;
  const bool hasComment =
      scan.CommentColumn > 0 && comment < static_cast<int>(line.size()) && line[comment] == ';';
  // Empty operands are still added before a comment, so that the comment keeps to the fourth
  // field.
  if (!operands.empty() || hasComment) fields.push_back(operands);
  if (hasComment) fields.push_back(line.substr(comment));

  std::string formatted;
  for (std::size_t k = 0; k < fields.size(); ++k) {
    if (k > 0) {
      if (!spaces) {
        formatted += '\t';
      } else {
        // At least one space is added even at a multiple of eight, or a full field would run into
        // the next. A label of 3 bytes gets 5 spaces; an empty one or one of 8 bytes gets 8.
        do formatted += ' ';
        while (formatted.size() % kTabWidth != 0);
      }
    }
    formatted += fields[k];
  }
  return formatted;
}

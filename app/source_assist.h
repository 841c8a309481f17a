#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "assembler/asm_types.h"
#include "assembler/syntax_classes.h"

// What an editor offers while a CASL source is written, worked out from the source lines
// (cp932 bytes) by the assembler's own scan: the first assembler error, the word under a
// position, where a label is defined and used, hover help, completion, the outline and the tab
// layout. The language server and kobune's code editor both ask this class, so that they give
// the same answers.
//
// Positions are 0-based lines and 0-based byte columns of a line's cp932 bytes.

struct TSourceRange {
  int Line = 0;
  int Start = 0;
  int Length = 0;
  friend bool operator==(const TSourceRange&, const TSourceRange&) = default;
};

// The first assembler error, as kobune-cli asm reports it.
struct TSourceDiagnostic {
  int Code = 0;
  std::string Message;  // UTF-8
  TSourceRange Range;   // within its line; a source without statements: after its last line
};

enum class TCompletionKind { Operation, Register, Label };
struct TCompletion {
  std::string Text;
  TCompletionKind Kind = TCompletionKind::Operation;
};

enum class TSymbolKind { Program, Section, Label };
struct TSourceSymbol {
  std::string Name;
  TSymbolKind Kind = TSymbolKind::Label;
  int FirstLine = 0;  // the lines it spans, both included
  int LastLine = 0;
  TSourceRange NameRange;
  std::vector<TSourceSymbol> Children;
};

class TSourceAssist {
 public:
  // Assembles the lines (the end-of-source rule applied here) for a machine of that kind, with
  // that load address.
  TSourceAssist(TSourceLines lines, bool extended, TWord startAddress);
  // The index of names refers to the labels' own strings: a copy would refer to the original's.
  TSourceAssist(const TSourceAssist&) = delete;
  TSourceAssist& operator=(const TSourceAssist&) = delete;
  TSourceAssist(TSourceAssist&&) = default;
  TSourceAssist& operator=(TSourceAssist&&) = default;

  bool Extended() const { return extended_; }
  const TSourceLines& Lines() const { return lines_; }
  // The first error; none when the source assembles.
  std::optional<TSourceDiagnostic> Diagnostic() const;

  // The coloured span of the line (SyntaxSpans) that holds the column, or that ends at it, so
  // that a caret just after a word still finds it.
  std::optional<TSyntaxSpan> SpanAt(int line, int column) const;
  // Where the label named at the position (its definition or a use) is defined.
  std::optional<TSourceRange> Definition(int line, int column) const;
  // Every place that names that label (its definition first when asked for), in line order.
  std::vector<TSourceRange> References(int line, int column, bool withDefinition) const;
  // Markdown: the help summary of an operation or register, or a label's address and line.
  // Empty where there is nothing to say.
  std::string Hover(int line, int column) const;
  // The operations of the machine, the register names and the labels of the source.
  std::vector<TCompletion> Completions() const;
  // Programs (START to END), the sections of each and the labels of each, in line order.
  std::vector<TSourceSymbol> Symbols() const;

  // A line in the layout of the examples: label, tab, operation, tab, operands (and tab,
  // comment). With spaces, the tabs stand at every eighth column. A line that is blank, only a
  // comment, longer than the assembler reads or that the scan refuses stays as it is.
  static std::string FormatLine(std::string_view line, bool extended, bool spaces);

 private:
  struct TLabel {
    std::string Name;
    TSourceRange Range;
    int Program = 0;
    bool Section = false;  // the label of a SECT line: the section's name
    bool Start = false;    // the label of a START line: the program's name
  };

  std::optional<TSourceRange> NameAt(int line, int column, std::string* name) const;
  const TLabel* Resolve(std::string_view name, int line) const;

  TSourceLines lines_;
  bool extended_;
  TAsmError error_;
  std::vector<TAsmLineRecord> records_;
  std::vector<int> programOf_;
  std::vector<std::uint8_t> opCodes_;
  std::vector<TLabel> labels_;
  // The labels of each name, indices into labels_ in line order.
  std::unordered_map<std::string_view, std::vector<int>> labelsNamed_;
};

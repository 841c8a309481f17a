#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "assembler/asm_error_code.h"
#include "assembler/name_table.h"
#include "machine/machine_types.h"

struct TAssembly;

// The labels, program names and declarations of a source, indexed once after the scan so that
// every lookup costs constant time. Each index keeps the first line in line order, which is the
// line a search of the records in line order would find.
//
// A program is a run of lines that ends with an END line; lines after the last END form a last
// program without END.
class TSymbolIndex {
 public:
  void Build(const TAssembly& assembly);

  int ProgramOf(int line) const { return programOf_[line]; }
  // The first non-SECT line of the program carrying the label; -1 when none.
  int LabelLine(int program, std::string_view name) const;
  // LabelLine of the line's own label in its program; -1 for a SECT line or one without label.
  int FirstLabelLine(int line) const { return firstLabelLine_[line]; }
  // The first START line carrying the label; -1 when none.
  int StartLine(std::string_view name) const;
  // Whether an EXTRN line of the program lists the name.
  bool ExternDeclares(int program, std::string_view name) const;
  // The first GLOBL line listing the name; -1 when none.
  int GlobalLine(std::string_view name) const;
  // How many GLOBL items of the source, repeats included, list the name.
  int GlobalCount(std::string_view name) const;

 private:
  struct TGlobal {
    int FirstLine;
    int Count;
  };

  std::vector<int> programOf_;
  std::vector<int> firstLabelLine_;
  TNameTable labels_;   // segment: program
  TNameTable starts_;   // one segment
  TNameTable externs_;  // segment: program
  std::unordered_map<std::string_view, TGlobal> globals_;
};

// The result of a label lookup: the value and aeNone, aeLabelNotFound or aeUnresolvedExtern.
struct TLookup {
  TWord Value = 0;
  TAsmErrorCode Error = aeNone;
};

// Resolves a label reference made on `line`: first the line's own program, then (unless
// localOnly) the program names, then in extended mode the names the program declares EXTRN and
// some program declares GLOBL. In local-only mode the name is cut to six characters.
TLookup ResolveLabel(const TAssembly& assembly, std::string_view name, int line, bool localOnly);

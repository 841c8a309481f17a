#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "assembler/asm_types.h"

// The listing the code viewer, run control and the memory viewers read until the next
// assembly. Records and SourceLines are replaced by every assembly; LineMap and LastListingLine
// only by a successful one.
struct TListingModel {
  std::vector<TAsmLineRecord> Records;  // record n for line index n
  TSourceLines SourceLines;
  // Entry a holds n + 1 when code line n has Address a; 0 when no line was entered for a.
  std::vector<std::uint16_t> LineMap = std::vector<std::uint16_t>(kMemoryWords, 0);
  int LastListingLine = -1;

  // Readers; each gives 0 or the empty text when line n has no record.
  std::uint8_t LineKind(int n) const;
  TWord LineAddress(int n) const;
  TWord LineWordCount(int n) const;
  std::string LineLabel(int n) const;  // cp932 bytes
};

// One row of the listing as the code viewer and the terminal listing show it (cp932 bytes).
struct TListingRow {
  int Line = 0;
  TWord Address = 0;
  std::uint8_t OpCode = 0;
  std::string ObjectWords;
  std::string Label;
  std::string Operation;
  std::string Operand;
  std::string Comment;
  std::uint16_t WordCount = 0;  // the words the line takes (a DS line's count)
};

// The code viewer as the listing build sees it.
class TListingSink {
 public:
  virtual ~TListingSink() = default;
  // Shows the viewer with the given caption (UTF-8) and clears its rows down to the header,
  // dropping every breakpoint flag.
  virtual void ShowListing(const std::string& caption) = 0;
  virtual void AddListingRow(const TListingRow& row) = 0;
};

// What the listing build needs from the application around it.
class TListingHost {
 public:
  virtual ~TListingHost() = default;
  // The application's standard-mode program reset (to the entry address).
  virtual void ResetProgram() = 0;
  // The code viewer, created if needed; null when there is none and none can be created.
  virtual TListingSink* ListingSink() = 0;
  // Empties the console output window if it is open.
  virtual void ClearConsoleOutput() = 0;
};

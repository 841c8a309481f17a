/*
 * Splits one source line into label, operation, operand and comment in a single pass from left to
 * right. ScanLine passes the same TScanner to ScanLabel, ScanOperation and ScanOperand, and each
 * starts at the column where the step before it stopped, so their order is fixed. Characters a
 * field does not allow are reported and stepped over, which lets the remaining fields still be
 * filled. Errors from all steps go through Fail into the one TLineScan, where the first stays.
 */
#include "assembler/line_scan.h"

#include <string>

#include "assembler/operation_table.h"
#include "assembler/source_text.h"

namespace {

constexpr bool IsOperandCharacter(char c) {
  return IsDigit(c) || IsLetter(c) || c == '-' || c == '#' || c == ',';
}

// Walks one line column by column (columns from 1) and keeps the first error it meets.
class TScanner {
 public:
  explicit TScanner(std::string_view line) : s_(VisibleLine(line)) {}

  int Column() const { return i_; }
  int Length() const { return static_cast<int>(s_.size()); }
  bool AtEnd() const { return i_ > Length(); }
  // Columns count from 1 and the view from 0; callers test AtEnd or InField first, because past
  // the end there is no byte to read.
  char Current() const { return s_[i_ - 1]; }
  void Advance() { ++i_; }
  // A field goes on until a blank, a ";" or the end of the line.
  bool InField() const { return !AtEnd() && !IsBlank(Current()) && Current() != ';'; }
  void SkipBlanks() {
    while (!AtEnd() && IsBlank(Current())) Advance();
  }
  void Fail(TLineScan& scan, TAsmErrorCode code, TFieldPos pos) const {
    if (scan.ErrorCode != aeNone) return;
    scan.ErrorCode = code;
    scan.ErrorPos = pos;
  }

 private:
  std::string_view s_;
  int i_ = 1;
};

// A blank or ";" in column 1 ends the loop at once and leaves the length at 0, meaning no label.
// The length never passes 6: for "ABCDEFGH" the error is set at column 7 and the length stays 6.
void ScanLabel(TScanner& in, TLineScan& scan) {
  int length = 0;
  while (in.InField()) {
    const char c = in.Current();
    const int i = in.Column();
    if (i == 1) {
      if (IsLetter(c)) {
        length = 1;
      } else {
        in.Fail(scan, aeLabelFirstLetter, TFieldPos(1, 1));
      }
    } else if (IsLetter(c) || IsDigit(c)) {
      if (length == 6) {
        in.Fail(scan, aeLabelTooLong, TFieldPos(i, 0));
      } else {
        ++length;
      }
    } else {
      in.Fail(scan, aeLabelCharacter, TFieldPos(i, 1));
    }
    in.Advance();
  }
  scan.LabelLength = static_cast<std::uint8_t>(length);
}

void ScanOperation(TScanner& in, TLineScan& scan, bool extended) {
  const int first = in.Column();
  std::string mnemonic;
  while (in.InField()) {
    if (IsLetter(in.Current())) {
      // Only letters are collected, so "L1D" is looked up as "LD" after the error at the digit has
      // been kept.
      mnemonic += in.Current();
    } else {
      in.Fail(scan, aeOperationCharacter, TFieldPos(in.Column(), 1));
    }
    in.Advance();
  }
  scan.OpField = FieldPosAt(first, static_cast<int>(mnemonic.size()));
  if (mnemonic.empty()) {
    // Needs the length ScanLabel stored: an empty operation is an error only after a label, so
    // blank and comment lines pass.
    if (scan.LabelLength > 0) in.Fail(scan, aeUnknownOperation, scan.OpField);
    return;
  }
  scan.OpCode = OperationCodeOf(mnemonic);
  if (scan.OpCode == kOpNone) {
    in.Fail(scan, aeUnknownOperation, scan.OpField);
  } else if (IsExtendedOnly(scan.OpCode) && !extended) {
    in.Fail(scan, aeExtendedOperation, scan.OpField);
  }
}

void ScanOperand(TScanner& in, TLineScan& scan) {
  const int first = in.Column();
  int taken = 0;
  while (in.InField()) {
    const char c = in.Current();
    if (IsOperandCharacter(c)) {
      // Counts accepted characters only; a rejected one moves the column but not the count.
      ++taken;
      in.Advance();
    } else if (c == kQuote) {
      // A quoted stretch runs to the next quote or to the end of the line, blanks included.
      ++taken;
      in.Advance();
      while (!in.AtEnd()) {
        const bool closing = in.Current() == kQuote;
        ++taken;
        in.Advance();
        if (closing) break;
      }
    } else {
      in.Fail(scan, aeOperandCharacter, TFieldPos(in.Column(), 1));
      in.Advance();
    }
  }
  scan.OperandField = FieldPosAt(first, taken);
}

}  // namespace

TLineScan ScanLine(std::string_view line, bool extended) {
  TScanner in(line);
  TLineScan scan;
  ScanLabel(in, scan);
  in.SkipBlanks();
  ScanOperation(in, scan, extended);
  in.SkipBlanks();
  ScanOperand(in, scan);
  in.SkipBlanks();
  // One past a full line does not fit in 8 bits; 0 names no column, so the comment is empty.
  scan.CommentColumn = static_cast<std::uint8_t>(in.Column() > kMaxColumn ? 0 : in.Column());
  if (!in.AtEnd() && in.Current() != ';') {
    in.Fail(scan, aeCommentWithoutSemicolon, TFieldPos(in.Column(), 255));
  }
  // An empty line is at its end from the start, so the check above lets it through and it is
  // reported here.
  if (in.Length() == 0) in.Fail(scan, aeCommentWithoutSemicolon, TFieldPos(1, 255));
  return scan;
}

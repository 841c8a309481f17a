/*
 * Scans each source line into one record of the same index, then reports a source that has no
 * program line.
 */
#include "assembler/assembly.h"
#include "assembler/line_scan.h"
#include "assembler/passes.h"

void ScanLines(TAssembly& assembly) {
  int programLines = 0;
  assembly.Records.reserve(assembly.Lines.size());
  for (int line = 0; line < assembly.LineCount(); ++line) {
    const std::string_view text = assembly.Lines[line];
    const TLineScan scan = ScanLine(text, assembly.Extended);
    TAsmLineRecord record;
    record.Line = line;
    record.OpCode = scan.OpCode;
    record.LabelLength = scan.LabelLength;
    record.OpField = scan.OpField;
    record.OperandField = scan.OperandField;
    record.CommentColumn = scan.CommentColumn;
    // Stored even when the scan reports an error, so that Records[line] keeps matching the source
    // line.
    assembly.Records.push_back(record);
    if (scan.ErrorCode != aeNone) assembly.Fail(line, scan.ErrorCode, scan.ErrorPos);
    // A line holding blanks alone still counts as a program line.
    if (!text.empty() && text.front() != ';') ++programLines;
  }
  if (programLines == 0) assembly.Fail(assembly.LineCount(), aeNoProgram, TFieldPos(1, 255));
}

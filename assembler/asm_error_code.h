#pragma once

#include <cstdint>

// The assembler's error codes. The numbers are those the error dialog, its help contexts and
// kobune-cli show, so they never change; the message and help context of each code are in
// error_messages.cpp. The codes fall in groups by the pass that raises them.
enum TAsmErrorCode : std::uint8_t {
  aeNone = 0,

  // Line scan (pass 1).
  aeLabelFirstLetter = 16,         // column 1 holds neither a letter, a blank nor ";"
  aeLabelCharacter = 17,           // a later label byte is neither letter nor digit
  aeOperationCharacter = 18,       // an operation field byte is no letter
  aeUnknownOperation = 19,         // the mnemonic is not in the table (or a label has none)
  aeOperandCharacter = 20,         // an operand byte outside quotes that no operand may hold
  aeCommentWithoutSemicolon = 21,  // text after the operand without ";", or an empty line
  aeExtendedOperation = 22,        // an extended-only operation outside extended mode
  aeLabelTooLong = 23,             // a seventh label character
  aeNoProgram = 24,                // every line is empty or a comment line

  // Layout and values (pass 2).
  aeSectionAttribute = 32,  // SECT operand other than CODE, DATA or STACK
  aeClosingQuote = 33,      // a DC character constant without closing quote
  aeDsNumeral = 34,         // DS operand malformed
  aeEquNumeral = 35,        // EQU decimal operand malformed
  aeEquConstant = 36,       // EQU operand starts with neither "-", a digit nor "#"
  aeStartTwice = 37,        // a START before the END of the previous START
  aeEndMissing = 38,        // the source ends inside a program
  aeEquRange = 39,          // EQU numeral outside -32768 to 65535
  aeDsRange = 40,           // DS numeral outside 0 to 65535
  aeOperandCount = 42,      // wrong number of operands for the operation
  aeEquWithoutLabel = 43,   // EQU without label
  aeEquHexConstant = 44,    // EQU hexadecimal constant malformed

  // Operands and code generation (pass 5; aeLabelNotFound also pass 3).
  aeGeneralRegister = 48,   // the GR item is no register name
  aeIndexRegister = 50,     // the XR item is no register name
  aeOperandNumeral = 51,    // a malformed numeral as adr or port
  aeAddress = 52,           // adr or port starts with neither a letter, a digit nor "-"
  aeIndexGR0 = 53,          // the XR item names GR0
  aeOperandLabel = 54,      // an IN or OUT item does not start with a letter
  aePortRange = 55,         // a port numeral outside 0 to 255
  aeDcNumeral = 56,         // DC numeral malformed
  aeDcHexConstant = 57,     // DC hexadecimal constant malformed
  aeNumeralRange = 60,      // an adr or DC numeral outside -32768 to 65535
  aePortLabelRange = 61,    // a port label whose value is above 255
  aeLabelNotFound = 64,     // a label reference that cannot be resolved
  aeUnresolvedExtern = 65,  // an EXTRN name that no GLOBL lists (pass 4 reports it first)

  // Entry points (pass 3).
  aeStartOperand = 80,  // START operand does not start with a letter
  aeStartMissing = 81,  // standard mode: an operation outside START and END

  // Declarations and labels (pass 4).
  aeLabelDefined = 96,        // the label is defined on an earlier line of its program
  aeLabelNotAllowed = 97,     // END, GLOBL or EXTRN with a label
  aeOperandMissing = 98,      // GLOBL or EXTRN without operand
  aeExternDefined = 99,       // an EXTRN name is defined in the same program
  aeGlobalNotDefined = 100,   // a GLOBL name is not defined in its program
  aeGlobalTwice = 101,        // a GLOBL name is also listed by another GLOBL item
  aeExternNotGlobal = 102,    // an EXTRN name is listed by no GLOBL
  aeProgramName = 103,        // a label equals the START label of another line
  aeExternProgramName = 104,  // an EXTRN name is a program name
};

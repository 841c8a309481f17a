#pragma once

#include <string>

#include "assembler/asm_types.h"
#include "cli/json_writer.h"

// An assembler error for a person: "LINE:COLUMN: error CODE: MESSAGE" (UTF-8), LINE and COLUMN
// counted from 1.
std::string AsmErrorText(const TAsmError& error);
// The same after the file name: "FILE:LINE:COLUMN: error CODE: MESSAGE". FILE "-" is shown as
// "<stdin>".
std::string AsmErrorLine(const std::string& file, const TAsmError& error);

// The member "error": null, or the code, 0-based line, column, length and message.
void WriteAsmError(TJsonWriter& json, const TAsmError& error);

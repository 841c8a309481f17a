/*
 * Renders an assembler error as a line for a person or as a JSON member. Both forms look the
 * message up by the error code, but only the text form shifts the 0-based line.
 */
#include "cli/asm_error_text.h"

#include "assembler/error_messages.h"
#include "cli/cli_options.h"

std::string AsmErrorText(const TAsmError& error) {
  return std::to_string(error.Line + 1) + ":" + std::to_string(error.Pos.Column()) + ": error " +
         std::to_string(error.Code) + ": " + std::string(AsmErrorMessage(error.Code));
}

std::string AsmErrorLine(const std::string& file, const TAsmError& error) {
  const std::string shownFile = file == kStandardStream ? "<stdin>" : file;
  return shownFile + ":" + AsmErrorText(error);
}

void WriteAsmError(TJsonWriter& json, const TAsmError& error) {
  json.Key("error");
  // Code 0 means success; the key is already written, so it needs the null.
  if (error.Code == 0) {
    json.Null();
    return;
  }
  json.BeginObject();
  json.Key("code").Number(error.Code).Key("line").Number(error.Line);
  json.Key("column").Number(error.Pos.Column()).Key("length").Number(error.Pos.Length());
  json.Key("message").String(AsmErrorMessage(error.Code));
  json.EndObject();
}

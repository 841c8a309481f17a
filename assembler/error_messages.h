#pragma once

#include <cstdint>
#include <string_view>

#include "assembler/asm_error_code.h"

// The message (UTF-8) of an assembler error code (a TAsmErrorCode or any other number); empty for
// a code not in the table. The messages are Japanese; InterfaceText("AsmError", message) gives one
// in the interface language where it is shown.
std::string_view AsmErrorMessage(int code);
// The help context of an assembler error code; 0 for none.
std::uint16_t AsmErrorHelpContext(int code);

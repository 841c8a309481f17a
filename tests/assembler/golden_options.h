#pragma once

#include <string>

#include "assembler/asm_types.h"
#include "cli/cli_options.h"

// The command line of a golden case: "asm", the options of its first line when that line is
// "; kobune-cli asm OPTIONS", then the file. Throws ECommandLine for options kobune-cli refuses.
TCliOptions GoldenOptions(const std::string& fileName, const TSourceLines& lines);

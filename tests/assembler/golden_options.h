#pragma once

#include <string>
#include <vector>

#include "assembler/asm_types.h"
#include "cli/cli_options.h"

// The command line of a golden case, without the program's name: "asm", the options of its
// first line when that line is "; kobune-cli asm OPTIONS", then the file.
std::vector<std::string> GoldenArguments(const std::string& fileName, const TSourceLines& lines);
// The same command line parsed. Throws ECommandLine for options kobune-cli refuses.
TCliOptions GoldenOptions(const std::string& fileName, const TSourceLines& lines);

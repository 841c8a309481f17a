#pragma once

#include <cstdio>

#include "assembler/asm_types.h"
#include "cli/cli_options.h"
#include "cli/exit_status.h"

// kobune-cli asm: assembles and loads FILE's lines as the Assemble command does, then prints
// the listing (standard output) or the error (standard error), or the JSON result.
TExitStatus AsmCommand(const TCliOptions& options, TSourceLines lines, std::FILE* out,
                       std::FILE* err);

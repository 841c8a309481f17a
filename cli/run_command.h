#pragma once

#include <cstdio>

#include "assembler/asm_types.h"
#include "cli/cli_options.h"
#include "cli/exit_status.h"
#include "cli/input_lines.h"

// kobune-cli run: assembles FILE's lines and runs the program with the run control of the IDE
// until EXIT, an undefined operation code or the step limit stops it. Console output goes to
// `out` as it happens (or into the JSON result), diagnostics to `err`.
//
// `input` gives the lines IN reads (null: none); `terminal` tells that a person types them.
TExitStatus RunCommand(const TCliOptions& options, TSourceLines lines, TInputLines* input,
                       bool terminal, std::FILE* out, std::FILE* err);

#pragma once

#include <optional>

#include "assembler/asm_types.h"
#include "cli/cli_options.h"

// The options that a source's first line gives it, written as the golden files write them:
// "; kobune-cli asm OPTIONS" or "; kobune-cli run OPTIONS" (FILE left out). Nothing when the
// line is no such comment or kobune-cli would refuse the options. The line stays part of the
// source.
std::optional<TCliOptions> OptionsLine(const TSourceLines& lines);

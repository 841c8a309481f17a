#pragma once

#include <cstdio>

#include "cli/exit_status.h"
#include "cli/test_options.h"

// kobune-cli test: runs the cases of every source and reports them on `out` (a line per case and
// a summary, or the JSON result), the JUnit report to --junit's file; diagnostics go to `err`.
// kOk only when every case of every source passed.
TExitStatus TestCommand(const TTestOptions& options, std::FILE* out, std::FILE* err);

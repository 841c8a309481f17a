#pragma once

#include <optional>
#include <string>

// kobune's usage: every start option, then the environment variables it reads.
const char* KobuneUsageText();
// "kobune (Tsumiki) VERSION", one line.
std::string KobuneVersionText();

// What `kobune --help` (or -h) and `kobune --version` print when that is the first argument;
// nothing for any other command line. Read from the raw arguments before the application
// object exists, so that both work in a terminal without a display.
std::optional<std::string> StartInformation(int argc, const char* const* argv);

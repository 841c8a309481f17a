#pragma once

#include <string_view>

// The summary of a keyword help page as Markdown: its title and what it says about how the
// operation is written, what it does and how it sets FR. The keyword is a mnemonic or "GR";
// empty for any other word.
std::string_view HelpSummary(std::string_view keyword);

#pragma once

#include <string_view>
#include <vector>

// Splits a text into lines at CR LF, a lone CR and a lone LF. A line break at the very end of
// the text starts no further line: "A\r\nB\r\n" is two lines, "A\r\n\r\n" the lines "A" and "".
std::vector<std::string_view> SplitTextLines(std::string_view text);

/*
 * Splits the first line at whitespace and leaves judging the words to ParseCommandLine, so a
 * refusal there becomes an empty result.
 */
#include "fuzz/options_line.h"

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

std::optional<TCliOptions> OptionsLine(const TSourceLines& lines) {
  constexpr std::string_view kPrefix = "; kobune-cli ";
  if (lines.empty() || !lines.front().starts_with(kPrefix)) return std::nullopt;
  std::istringstream words(lines.front().substr(kPrefix.size()));
  std::vector<std::string> args;
  for (std::string word; words >> word;) args.push_back(word);
  // Supplies the FILE argument that the line leaves out.
  args.push_back(kStandardStream);
  try {
    return ParseCommandLine(args);
  } catch (const ECommandLine&) {
    return std::nullopt;
  }
}

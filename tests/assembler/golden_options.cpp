#include "golden_options.h"

#include <sstream>
#include <string_view>

std::vector<std::string> GoldenArguments(const std::string& fileName, const TSourceLines& lines) {
  constexpr std::string_view kOptionsPrefix = "; kobune-cli asm";
  std::vector<std::string> args = {"asm"};
  if (!lines.empty() && lines.front().starts_with(kOptionsPrefix)) {
    std::istringstream words(lines.front().substr(kOptionsPrefix.size()));
    for (std::string word; words >> word;) args.push_back(word);
  }
  args.push_back(fileName);
  return args;
}

TCliOptions GoldenOptions(const std::string& fileName, const TSourceLines& lines) {
  return ParseCommandLine(GoldenArguments(fileName, lines));
}

#include "app/help_summary.h"

#include <algorithm>
#include <utility>

namespace {

// One entry a keyword page: its name without .html, and its summary.
constexpr std::pair<std::string_view, std::string_view> kSummaries[] = {
#include "help_summaries.inc"
};

}  // namespace

std::string_view HelpSummary(std::string_view keyword) {
  const auto found = std::find_if(std::begin(kSummaries), std::end(kSummaries),
                                  [keyword](const auto& entry) { return entry.first == keyword; });
  return found == std::end(kSummaries) ? std::string_view() : found->second;
}

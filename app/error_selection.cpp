#include "app/error_selection.h"

#include <algorithm>

namespace {

constexpr int kLineBreakBytes = 2;

}  // namespace

TTextSelection ErrorSelection(const TSourceLines& lines, const TAsmError& error) {
  const int errorLine = error.Line;
  int lineStart = 0;
  for (int n = 0; n < errorLine && n < static_cast<int>(lines.size()); ++n) {
    lineStart += static_cast<int>(lines[n].size()) + kLineBreakBytes;
  }
  // A line past the last one (a source without statements) begins at the end of the text.
  int lineEnd = lineStart;
  if (errorLine < static_cast<int>(lines.size())) {
    lineEnd += static_cast<int>(lines[errorLine].size());
  } else if (!lines.empty()) {
    lineStart = lineEnd = lineStart - kLineBreakBytes;
  }
  const int start = std::min(lineStart + std::max(error.Pos.Column(), 1) - 1, lineEnd);
  return {start, std::min(error.Pos.Length(), lineEnd - start)};
}

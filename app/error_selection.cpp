#include "app/error_selection.h"

#include <algorithm>

namespace {

constexpr int kLineBreakBytes = 2;

// Where the line begins, for a line of the lines or the one just past the last.
int LineStart(const TSourceLines& lines, int line) {
  int lineStart = 0;
  for (int n = 0; n < line && n < static_cast<int>(lines.size()); ++n) {
    lineStart += static_cast<int>(lines[n].size()) + kLineBreakBytes;
  }
  return lineStart;
}

}  // namespace

TTextSelection ErrorSelection(const TSourceLines& lines, const TAsmError& error) {
  const int errorLine = error.Line;
  int lineStart = LineStart(lines, errorLine);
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

TTextSelection CharacterSelection(const TSourceLines& lines, int line, int column) {
  return {LineStart(lines, line) + column - 1, 1};
}

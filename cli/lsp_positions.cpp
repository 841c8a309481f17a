#include "cli/lsp_positions.h"

#include "app/cp932_codec.h"

namespace {

// The length of the UTF-8 sequence that starts with the byte (the client's text is well-formed).
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  return 2;
}

// The cp932 bytes and UTF-16 units of the characters before the first one that would carry
// the count (bytes when `countBytes`, else units) past `limit`.
std::pair<int, int> ColumnsBefore(const std::string& utf8, int limit, bool countBytes) {
  int bytes = 0;
  int units = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    const int length = SequenceLength(static_cast<unsigned char>(utf8[i]));
    const int characterBytes =
        length == 1
            ? 1
            : static_cast<int>(Utf8ToCp932(std::string_view(utf8).substr(i, length)).size());
    const int characterUnits = length == 4 ? 2 : 1;
    if ((countBytes ? bytes + characterBytes : units + characterUnits) > limit) break;
    bytes += characterBytes;
    units += characterUnits;
    i += length;
  }
  return {bytes, units};
}

}  // namespace

TLspLine::TLspLine(std::string utf8) : utf8_(std::move(utf8)), cp932_(Utf8ToCp932(utf8_)) {}

int TLspLine::Utf16Column(int byteColumn) const {
  return ColumnsBefore(utf8_, byteColumn, true).second;
}

int TLspLine::ByteColumn(int utf16Column) const {
  return ColumnsBefore(utf8_, utf16Column, false).first;
}

std::vector<TLspLine> SplitClientText(std::string_view text) {
  std::vector<TLspLine> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.emplace_back(std::string(text.substr(start, i - start)));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  lines.emplace_back(std::string(text.substr(start)));
  return lines;
}

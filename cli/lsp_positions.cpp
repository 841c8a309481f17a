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

// Calls step(cp932 bytes, UTF-16 units) for each character in turn until it returns true.
template <class TStep>
void EachCharacter(const std::string& utf8, TStep step) {
  for (std::size_t i = 0; i < utf8.size();) {
    const int length = SequenceLength(static_cast<unsigned char>(utf8[i]));
    const int bytes =
        length == 1 ? 1 : static_cast<int>(Utf8ToCp932(std::string_view(utf8).substr(i, length)).size());
    if (step(bytes, length == 4 ? 2 : 1)) return;
    i += length;
  }
}

}  // namespace

TLspLine::TLspLine(std::string utf8) : utf8_(std::move(utf8)), cp932_(Utf8ToCp932(utf8_)) {}

int TLspLine::Utf16Column(int byteColumn) const {
  int bytes = 0;
  int units = 0;
  EachCharacter(utf8_, [&](int characterBytes, int characterUnits) {
    if (bytes + characterBytes > byteColumn) return true;
    bytes += characterBytes;
    units += characterUnits;
    return false;
  });
  return units;
}

int TLspLine::ByteColumn(int utf16Column) const {
  int bytes = 0;
  int units = 0;
  EachCharacter(utf8_, [&](int characterBytes, int characterUnits) {
    if (units + characterUnits > utf16Column) return true;
    bytes += characterBytes;
    units += characterUnits;
    return false;
  });
  return bytes;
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

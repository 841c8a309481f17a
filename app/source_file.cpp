/*
 * Cuts source bytes at the end marker, then into lines of limited length.
 */
#include "app/source_file.h"

#include "app/text_lines.h"

namespace {

// Reading stops at the first of these bytes.
constexpr std::string_view kEndOfText("\x00\x1A", 2);

}  // namespace

TSourceLines SplitSourceText(std::string_view bytes) {
  // Without an end byte the search gives npos, and substr keeps everything.
  bytes = bytes.substr(0, bytes.find_first_of(kEndOfText));
  TSourceLines lines;
  for (std::string_view line : SplitTextLines(bytes)) {
    lines.emplace_back(line.substr(0, kMaxSourceLineBytes));
  }
  return lines;
}

TSourceFile ReadSourceFile(const std::filesystem::path& file) {
  // SplitSourceText cuts again, so an end byte among these bytes does no harm.
  TFileBytes read = ReadFileBytesUntil(file, kEndOfText);
  if (read.Status != TFileReadStatus::Ok) return {read.Status, {}};
  return {TFileReadStatus::Ok, SplitSourceText(read.Bytes)};
}

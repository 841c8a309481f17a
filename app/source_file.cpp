#include "app/source_file.h"

#include "app/text_lines.h"

TSourceLines SplitSourceText(std::string_view bytes) {
  bytes = bytes.substr(0, bytes.find_first_of(std::string_view("\x00\x1A", 2)));
  TSourceLines lines;
  for (std::string_view line : SplitTextLines(bytes)) {
    lines.emplace_back(line.substr(0, kMaxSourceLineBytes));
  }
  return lines;
}

TSourceFile ReadSourceFile(const std::filesystem::path& file) {
  TFileBytes read = ReadFileBytes(file);
  if (read.Status != TFileReadStatus::Ok) return {read.Status, {}};
  return {TFileReadStatus::Ok, SplitSourceText(read.Bytes)};
}

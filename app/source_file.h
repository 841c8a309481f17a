#pragma once

#include <filesystem>
#include <string_view>

#include "app/file_io.h"
#include "assembler/asm_types.h"

// A line of source keeps at most this many bytes; the rest of the line is dropped.
inline constexpr std::size_t kMaxSourceLineBytes = 255;

// Source text (cp932 bytes) as the code editor loads it: the text ends at the first byte 0x00
// or 0x1A, lines break at CR LF, lone CR and lone LF (a break at the very end starts no further
// line), and every line is cut to its first 255 bytes.
TSourceLines SplitSourceText(std::string_view bytes);

struct TSourceFile {
  TFileReadStatus Status = TFileReadStatus::Ok;
  TSourceLines Lines;  // empty unless Status is Ok
};

// Reads a source file with the rules of SplitSourceText; reading stops at the first 0x00 or 0x1A.
TSourceFile ReadSourceFile(const std::filesystem::path& file);

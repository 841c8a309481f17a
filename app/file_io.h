#pragma once

#include <filesystem>
#include <string>
#include <string_view>

enum class TFileReadStatus { Ok, Missing, Directory, Unreadable };

struct TFileBytes {
  TFileReadStatus Status = TFileReadStatus::Ok;
  std::string Bytes;
};

// The whole file as bytes, or why it could not be read.
TFileBytes ReadFileBytes(const std::filesystem::path& file);
// The file's bytes before the first of `stopBytes`; nothing after that byte is read, so a
// reader that ignores the rest ends on an endless device and does not read a large file whole.
TFileBytes ReadFileBytesUntil(const std::filesystem::path& file, std::string_view stopBytes);

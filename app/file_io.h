#pragma once

#include <filesystem>
#include <string>
#include <string_view>

enum class TFileReadStatus { Ok, Missing, Directory, Unreadable };

struct TFileBytes {
  TFileReadStatus Status = TFileReadStatus::Ok;
  std::string Bytes;
};

// Why a file could not be read, in English for kobune-cli: "no such file", "is a directory",
// "cannot be read"; empty for Ok.
const char* FileReadProblemText(TFileReadStatus status);

// The whole file as bytes, or why it could not be read.
TFileBytes ReadFileBytes(const std::filesystem::path& file);
// The file's bytes before the first of `stopBytes`, and at most `atMost` of them; nothing
// beyond is read, so a reader that ignores the rest ends on an endless device and does not
// read a large file whole. A reader that refuses a file larger than its limit asks for one byte
// more than the limit.
TFileBytes ReadFileBytesUntil(const std::filesystem::path& file, std::string_view stopBytes,
                              std::size_t atMost = std::string::npos);

// Replaces the file's content so that every reader sees either the old or the new content,
// never a part: the bytes go to a temporary file in the same folder, which then takes the file's
// place. A missing folder is created. A symbolic link keeps pointing at its target, which is
// replaced. Returns false when the file could not be written; the old content is then untouched.
// This is WriteOutputFile (app/output_file.h) with a FIFO or a device refused.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

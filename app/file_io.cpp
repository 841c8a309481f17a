#include "app/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <system_error>

#include "app/output_file.h"

namespace fs = std::filesystem;

TFileBytes ReadFileBytes(const fs::path& file) {
  // With no stop bytes find_first_of finds nothing, and the read goes to the end of the file.
  return ReadFileBytesUntil(file, {});
}

const char* FileReadProblemText(TFileReadStatus status) {
  switch (status) {
    case TFileReadStatus::Ok: break;
    case TFileReadStatus::Missing: return "no such file";
    case TFileReadStatus::Directory: return "is a directory";
    case TFileReadStatus::Unreadable: return "cannot be read";
  }
  return "";
}

TFileBytes ReadFileBytesUntil(const fs::path& file, std::string_view stopBytes,
                              std::size_t atMost) {
  std::error_code error;
  const fs::file_status status = fs::status(file, error);
  if (!fs::exists(status)) return {TFileReadStatus::Missing, {}};
  if (fs::is_directory(status)) return {TFileReadStatus::Directory, {}};
  std::ifstream in(file, std::ios::binary);
  if (!in) return {TFileReadStatus::Unreadable, {}};
  // The stream's read turns a failing read of the file into its bad state; the file buffer
  // itself throws then, which would make an I/O error end the program.
  std::string bytes;
  char chunk[65536];
  while (bytes.size() < atMost) {
    const std::size_t want = std::min(sizeof chunk, atMost - bytes.size());
    in.read(chunk, static_cast<std::streamsize>(want));
    const std::string_view read(chunk, static_cast<std::size_t>(in.gcount()));
    const std::size_t stop = read.find_first_of(stopBytes);
    bytes.append(read.substr(0, stop));
    if (stop != std::string_view::npos || !in) break;
  }
  if (in.bad()) return {TFileReadStatus::Unreadable, {}};
  return {TFileReadStatus::Ok, std::move(bytes)};
}

// The files of the program's own: the writer of output files, with a FIFO or device refused.
bool WriteFileAtomically(const fs::path& file, std::string_view bytes) {
  return WriteOutputFile(file, bytes, TNonRegularFile::Refuse).empty();
}

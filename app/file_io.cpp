#include "app/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

TFileBytes ReadFileBytes(const fs::path& file) {
  return ReadFileBytesUntil(file, {});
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

namespace {

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// A replaced file keeps its permissions; a new one is readable by its owner only.
bool KeepMode(int fd, const fs::path& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) return true;
  return ::fchmod(fd, info.st_mode & 07777) == 0;
}

void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool WriteFileAtomically(const fs::path& file, std::string_view bytes) {
  std::error_code error;
  fs::path target = file;
  if (fs::is_symlink(fs::symlink_status(file, error))) {
    target = fs::weakly_canonical(file, error);
    if (error) return false;
  }
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  fs::create_directories(folder, error);
  if (error) return false;

  std::string temporary = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return false;
  const bool written = WriteAll(fd, bytes) && KeepMode(fd, target) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || ::rename(temporary.c_str(), target.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  SyncFolder(folder);
  return true;
}

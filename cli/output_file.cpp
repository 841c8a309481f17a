#include "cli/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "app/file_io.h"

namespace fs = std::filesystem;

namespace {

std::string WriteInPlace(const std::string& file, std::string_view bytes) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return std::strerror(errno);
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      const std::string problem = written < 0 ? std::strerror(errno) : "nothing was written";
      ::close(fd);
      return problem;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return ::close(fd) == 0 ? std::string() : std::strerror(errno);
}

// The process's umask; reading it means setting it, so it is set back at once. The report is
// written after the cases' threads have ended, when nothing else creates files.
mode_t CurrentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

}  // namespace

std::string WriteOutputFile(const std::string& file, std::string_view bytes) {
  std::error_code error;
  const fs::file_status status = fs::status(file, error);
  if (fs::is_directory(status)) return "is a directory";
  if (fs::exists(status) && !fs::is_regular_file(status)) return WriteInPlace(file, bytes);
  const bool isNew = !fs::exists(status);
  // The replacement is made readable by its owner only; a file of its own gets the umask's.
  if (!WriteFileAtomically(file, bytes)) return "cannot be written";
  if (isNew && ::chmod(file.c_str(), 0666 & ~CurrentUmask()) != 0) return std::strerror(errno);
  return {};
}

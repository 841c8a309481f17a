#include "app/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string ErrorText(int error) {
  return std::strerror(error);
}

// Writes every byte from the descriptor's offset on; errno says why not.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return false;
    if (written == 0) {
      errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Closes the descriptor; the first problem of the write, or the close's own, or empty.
std::string Closed(int fd, std::string problem) {
  if (::close(fd) != 0 && problem.empty()) problem = ErrorText(errno);
  return problem;
}

// A device, FIFO or terminal takes the bytes where it stands; it has no length to cut.
std::string WriteNonRegularInPlace(const fs::path& file, std::string_view bytes, bool wait) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | (wait ? 0 : O_NONBLOCK));
  if (fd < 0) return errno == ENXIO && !wait ? "no program reads the FIFO" : ErrorText(errno);
  if (!wait) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return Closed(fd, WriteAll(fd, bytes) ? std::string() : ErrorText(errno));
}

// The standard output or error descriptor that is the file `info` describes, or -1. A name
// such as /dev/stdout leads there; writing to the descriptor keeps what the program writes
// there next in its place, where replacing the file would leave it in a file nobody sees.
int StandardDescriptorOf(const struct stat& info) {
  for (const int fd : {STDOUT_FILENO, STDERR_FILENO}) {
    struct stat standard {};
    if (::fstat(fd, &standard) == 0 && standard.st_dev == info.st_dev &&
        standard.st_ino == info.st_ino)
      return fd;
  }
  return -1;
}

// A new file beside the one it will replace, made with the mode (0666 for an ordinary file) so
// that the umask decides its permissions as it does for any new file. Its name is kept in `path`.
int CreateTemporary(const fs::path& folder, const std::string& name, int mode, std::string& path) {
  static constexpr char kLetters[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string suffix(6, ' ');
    for (char& letter : suffix) letter = kLetters[random() % (sizeof kLetters - 1)];
    path = (folder / ("." + name + "." + suffix)).string();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                          static_cast<mode_t>(mode));
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Replaces `target` (described by `existing` when it exists) by a file with the bytes. Sets
// `folderRefused` when the folder takes no new file.
std::string Replace(const fs::path& target, const struct stat* existing, std::string_view bytes,
                    bool createFolders, int newFileMode, bool& folderRefused) {
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  if (createFolders) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return error.message();
  }
  std::string temporary;
  const int fd = CreateTemporary(folder, target.filename().string(), newFileMode, temporary);
  if (fd < 0) {
    folderRefused = errno == EACCES || errno == EPERM;
    return ErrorText(errno);
  }
  std::string problem;
  if (!WriteAll(fd, bytes) || (existing && ::fchmod(fd, existing->st_mode & 07777) != 0) ||
      ::fsync(fd) != 0)
    problem = ErrorText(errno);
  problem = Closed(fd, std::move(problem));
  if (problem.empty() && ::rename(temporary.c_str(), target.c_str()) != 0)
    problem = ErrorText(errno);
  if (!problem.empty()) {
    ::unlink(temporary.c_str());
    return problem;
  }
  SyncFolder(folder);
  return {};
}

// Over the old content of a regular file, then cut to the new length. The space of the new
// content is reserved first: a full disk or a file size limit then stops the write before a
// byte has changed, instead of halfway, when neither the old text nor the new would be left.
std::string WriteRegularInPlace(const fs::path& file, std::string_view bytes) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW);
  if (fd < 0) return ErrorText(errno);
  if (!bytes.empty()) {
    const int reserved = ::posix_fallocate(fd, 0, static_cast<off_t>(bytes.size()));
    if (reserved != 0) return Closed(fd, ErrorText(reserved));
  }
  std::string problem;
  if (!WriteAll(fd, bytes) || ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0 ||
      ::fsync(fd) != 0)
    problem = ErrorText(errno);
  return Closed(fd, std::move(problem));
}

}  // namespace

std::string WriteOutputFile(const fs::path& file, std::string_view bytes,
                            TNonRegularFile nonRegular, bool createFolders, int newFileMode) {
  struct stat info {};
  const bool exists = ::stat(file.c_str(), &info) == 0;
  std::error_code error;
  const bool isLink = fs::is_symlink(fs::symlink_status(file, error));
  if (exists) {
    if (S_ISDIR(info.st_mode)) return "is a directory";
    if (isLink && S_ISREG(info.st_mode)) {
      if (const int fd = StandardDescriptorOf(info); fd >= 0) {
        return WriteAll(fd, bytes) ? std::string() : ErrorText(errno);
      }
    }
    if (!S_ISREG(info.st_mode)) {
      if (nonRegular == TNonRegularFile::Refuse) return "it is not a regular file";
      return WriteNonRegularInPlace(file, bytes, nonRegular == TNonRegularFile::WriteInPlace);
    }
  }
  // As the shell's > does, a file that this user may not write is left alone.
  if (exists && ::access(file.c_str(), W_OK) != 0) return ErrorText(errno);
  fs::path target = file;
  if (isLink) {
    target = fs::weakly_canonical(file, error);
    if (error) return error.message();
  }
  bool folderRefused = false;
  const std::string problem =
      Replace(target, exists ? &info : nullptr, bytes, createFolders, newFileMode, folderRefused);
  if (problem.empty() || !exists || !folderRefused) return problem;
  return WriteRegularInPlace(target, bytes);
}

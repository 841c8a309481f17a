/*
 * Opens, reads and closes POSIX descriptors; a failure to open is told in the returned struct, not
 * by an exception.
 */
#include "cli/readable_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "cli/cli_options.h"

TReadableFile OpenReadable(const std::string& name) {
  TReadableFile file;
  if (name == kStandardStream) {
    file.Descriptor = STDIN_FILENO;
    file.Standard = true;
    return file;
  }
  file.Descriptor = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (file.Descriptor < 0) {
    file.Problem = errno == ENOENT ? "no such file" : std::strerror(errno);
    return file;
  }
  struct stat info {};
  // Opening a directory for reading succeeds and only a read would fail, so it is turned away
  // here. Close resets the descriptor, which makes Open() false.
  if (::fstat(file.Descriptor, &info) == 0 && S_ISDIR(info.st_mode)) {
    Close(file);
    file.Problem = "is a directory";
  }
  return file;
}

void Close(TReadableFile& file) {
  if (file.Descriptor >= 0 && !file.Standard) ::close(file.Descriptor);
  // A second Close then does nothing, even if the number has been reused.
  file.Descriptor = -1;
}

long ReadSome(int descriptor, char* buffer, unsigned long size) {
  for (;;) {
    const ssize_t count = ::read(descriptor, buffer, size);
    if (count >= 0 || errno != EINTR) return count;
  }
}

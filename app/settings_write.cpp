#include "app/settings_write.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <system_error>

#include "app/file_io.h"

namespace fs = std::filesystem;

namespace {

TSettingsWritePlan Refused(std::string reason) {
  return {TSettingsWriteWay::Refused, std::move(reason)};
}

std::string ErrnoText(int error, std::string_view fallback) {
  return error ? std::generic_category().message(error) : std::string(fallback);
}

// The old content is overwritten, then cut to the new length; the file keeps its owner, its mode
// and its links. Unlike a replacement, a failure halfway leaves a part of each.
std::optional<std::string> WriteInPlace(const fs::path& file, std::string_view bytes) {
  errno = 0;
  std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
  if (out) out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (out) out.close();
  if (!out) return ErrnoText(errno, "the file could not be written");
  std::error_code error;
  fs::resize_file(file, bytes.size(), error);
  if (error) return error.message();
  return std::nullopt;
}

}  // namespace

TSettingsWritePlan PlanSettingsWrite(const fs::path& file) {
  struct stat info {};
  // A file that is not there (or cannot be looked at) is written as a new one; that write says
  // what goes wrong.
  if (::stat(file.c_str(), &info) != 0) return {};
  switch (ReadFileBytes(file).Status) {
    case TFileReadStatus::Directory: return Refused("it is a folder");
    case TFileReadStatus::Unreadable: return Refused("the file cannot be read");
    case TFileReadStatus::Ok:
    case TFileReadStatus::Missing: break;
  }
  if ((info.st_mode & 0222) == 0 || ::access(file.c_str(), W_OK) != 0) {
    return Refused("the file is read-only");
  }
  // The replacement goes into the folder of the file itself, a link's target included.
  std::error_code error;
  const fs::path folder = fs::canonical(file, error).parent_path();
  if (!error && ::access(folder.c_str(), W_OK) != 0) return {TSettingsWriteWay::InPlace, {}};
  return {};
}

std::optional<std::string> WriteSettingsFile(const fs::path& file, std::string_view bytes) {
  const TSettingsWritePlan plan = PlanSettingsWrite(file);
  switch (plan.Way) {
    case TSettingsWriteWay::Refused: return plan.Reason;
    case TSettingsWriteWay::InPlace: return WriteInPlace(file, bytes);
    case TSettingsWriteWay::Replace: break;
  }
  errno = 0;
  if (WriteFileAtomically(file, bytes)) return std::nullopt;
  return ErrnoText(errno, "the file could not be written");
}

#include "app/settings_write.h"

#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

#include "app/file_io.h"
#include "app/output_file.h"

namespace fs = std::filesystem;

namespace {

TSettingsWritePlan Refused(std::string reason) {
  return {TSettingsWriteWay::Refused, std::move(reason)};
}

}  // namespace

std::optional<std::string> SettingsFileKindProblem(const fs::path& file) {
  struct stat info {};
  if (::lstat(file.c_str(), &info) != 0) return std::nullopt;
  if (S_ISLNK(info.st_mode)) {
    // A link that someone else made could point anywhere this user may write.
    if (info.st_uid != ::geteuid()) return "it is a link of another user";
    struct stat target {};
    if (::stat(file.c_str(), &target) != 0 || !S_ISREG(target.st_mode) ||
        target.st_uid != ::geteuid())
      return "it is a link to no regular file of this user";
    return std::nullopt;
  }
  // A FIFO would make the start wait for a writer, a device would be read and written as if it
  // held settings.
  if (!S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) return "it is not a regular file";
  return std::nullopt;
}

TSettingsWritePlan PlanSettingsWrite(const fs::path& file) {
  if (std::optional<std::string> problem = SettingsFileKindProblem(file)) {
    return Refused(std::move(*problem));
  }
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
    case TSettingsWriteWay::InPlace:
    case TSettingsWriteWay::Replace: break;
  }
  // The write finds the way itself; a file that has become a FIFO or device meanwhile is kept.
  std::string problem = WriteOutputFile(file, bytes, TNonRegularFile::Refuse);
  if (problem.empty()) return std::nullopt;
  return problem;
}

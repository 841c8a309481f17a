#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// How a save reaches the settings file.
enum class TSettingsWriteWay {
  Replace,  // atomically, through a temporary file in the same folder (also for a new file)
  InPlace,  // over the old content, its space reserved first: the file is writable, its folder not
  Refused,  // the file is kept as it is
};

struct TSettingsWritePlan {
  TSettingsWriteWay Way = TSettingsWriteWay::Replace;
  std::string Reason;  // why a save is refused
};

// Why the file is no place for settings: a FIFO, a device, or a symbolic link that is not this
// user's own or that leads to no regular file of this user. Nothing when it may be used (or is
// missing); a folder is left to the other checks.
std::optional<std::string> SettingsFileKindProblem(const std::filesystem::path& file);

// The file must be one that SettingsFileKindProblem lets pass. An existing file is written only
// when it can be read (else its keys would be lost) and written. A file without any write
// permission bit counts as read-only even for root, who could write it: its owner marked it as not
// to be changed.
TSettingsWritePlan PlanSettingsWrite(const std::filesystem::path& file);

// Writes the bytes the planned way. Returns why the file could not be written, or nothing.
std::optional<std::string> WriteSettingsFile(const std::filesystem::path& file,
                                             std::string_view bytes);

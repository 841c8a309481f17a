#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/ini_file.h"

// The program's settings file. Every window reads its keys when it is created and writes them
// when it is destroyed, all through one object of this class; keys that belong to others are
// kept. Every operation reads the file afresh, and every write replaces it atomically (or writes
// it in place, see PlanSettingsWrite).
//
// The last writes come at shutdown, when no window is left to show a failure: the object says on
// standard error, in one line when it goes, that the settings were not saved and why.
class TSettings {
 public:
  explicit TSettings(std::filesystem::path file) : file_(std::move(file)) {}
  ~TSettings();
  TSettings(const TSettings&) = delete;
  TSettings& operator=(const TSettings&) = delete;

  const std::filesystem::path& File() const { return file_; }

  // The file as a document; a missing or unreadable file reads as an empty one, and so does a
  // FIFO, a device or a link that SettingsFileKindProblem refuses, which is not even opened.
  TIniFile Load() const;
  // False when the file could not be written, or exists but cannot be read or is read-only (it
  // is then kept).
  bool Save(const TIniFile& ini);

  // Single keys, with the defaults and value rules of TIniFile.
  std::int32_t ReadInteger(std::string_view section, std::string_view key,
                           std::int32_t defaultValue) const {
    return Load().ReadInteger(section, key, defaultValue);
  }
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view defaultValue) const {
    return Load().ReadString(section, key, defaultValue);
  }
  bool WriteInteger(std::string_view section, std::string_view key, std::int32_t value);
  bool WriteString(std::string_view section, std::string_view key, std::string_view value);

 private:
  std::filesystem::path file_;
  std::optional<std::string> failure_;  // why the last write that failed did so
};

#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/ini_file.h"

// The program's settings file. Every window reads its keys when it is created and writes them
// when it is destroyed, all through one object of this class; keys that belong to others are
// kept. Every operation reads the file afresh, and every write replaces it atomically.
class TSettings {
 public:
  explicit TSettings(std::filesystem::path file) : file_(std::move(file)) {}

  const std::filesystem::path& File() const { return file_; }

  // The file as a document; a missing or unreadable file reads as an empty one.
  TIniFile Load() const;
  // False when the file could not be written, or exists but cannot be read (it is then kept).
  bool Save(const TIniFile& ini) const;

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
};

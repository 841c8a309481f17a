#pragma once

#include <filesystem>
#include <string>

// A fresh folder under the system's temporary folder, removed with everything in it.
class TTempFolder {
 public:
  TTempFolder();
  ~TTempFolder();
  TTempFolder(const TTempFolder&) = delete;
  TTempFolder& operator=(const TTempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  // Writes a file (bytes as given) into the folder and returns its path.
  std::filesystem::path Write(const std::string& name, const std::string& bytes) const;
  static std::string Read(const std::filesystem::path& file);

 private:
  std::filesystem::path path_;
};

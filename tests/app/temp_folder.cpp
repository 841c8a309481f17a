/*
 * Makes a uniquely named folder for a test, writes and reads raw bytes, and deletes the folder
 * with the object.
 */
#include "tests/app/temp_folder.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

TTempFolder::TTempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "kobune-test-XXXXXX").string();
  // mkdtemp puts the final name into the buffer itself, so path_ is set afterwards.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TTempFolder::~TTempFolder() {
  // With an error_code a failed removal does not throw out of the destructor.
  std::error_code error;
  std::filesystem::remove_all(path_, error);
}

std::filesystem::path TTempFolder::Write(const std::string& name, const std::string& bytes) const {
  const std::filesystem::path file = path_ / name;
  std::ofstream(file, std::ios::binary) << bytes;
  return file;
}

std::string TTempFolder::Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

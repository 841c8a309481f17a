#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/app/temp_folder.h"

// A folder of its own for the files of one test, removed afterwards.
class FolderTest : public testing::Test {
 protected:
  // Writes the bytes to a file of the folder; returns its path.
  std::string File(const std::string& name, const std::string& bytes) {
    return folder_.Write(name, bytes).string();
  }
  std::string Folder() const { return folder_.Path().string(); }

 private:
  TTempFolder folder_;
};

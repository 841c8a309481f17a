#pragma once

#include <string>

// A file opened for reading, or why it cannot be. The name "-" stands for standard input.
struct TReadableFile {
  enum class TStatus { kOk, kMissing, kDirectory, kUnreadable };
  TStatus Status = TStatus::kOk;
  int Descriptor = -1;    // open when Status is kOk
  bool Standard = false;  // standard input, which Close leaves open
  std::string Problem;    // for a person: "no such file", "is a directory", "Permission denied"
};

TReadableFile OpenReadable(const std::string& name);
void Close(TReadableFile& file);

// Reads up to `size` bytes, retrying after a signal; 0 at the end, -1 on an error.
long ReadSome(int descriptor, char* buffer, unsigned long size);

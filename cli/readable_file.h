#pragma once

#include <string>

// A file opened for reading, or why it cannot be. The name "-" stands for standard input.
struct TReadableFile {
  int Descriptor = -1;    // -1 when the file cannot be read
  bool Standard = false;  // standard input, which Close leaves open
  std::string Problem;    // for a person: "no such file", "is a directory", "Permission denied"

  bool Open() const { return Descriptor >= 0; }
};

TReadableFile OpenReadable(const std::string& name);
void Close(TReadableFile& file);

// Reads up to `size` bytes, retrying after a signal; 0 at the end, -1 on an error.
long ReadSome(int descriptor, char* buffer, unsigned long size);

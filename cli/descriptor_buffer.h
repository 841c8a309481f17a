#pragma once

#include <streambuf>

// A stream buffer that reads a file descriptor only as far as asked, so that lines typed at a
// terminal arrive one at a time. A read error ends the input like its end; Error() then tells
// the errno.
class TDescriptorBuffer : public std::streambuf {
 public:
  explicit TDescriptorBuffer(int descriptor) : descriptor_(descriptor) {}

  int Error() const { return error_; }

 protected:
  int_type underflow() override;

 private:
  int descriptor_;
  int error_ = 0;
  char buffer_[4096];
};

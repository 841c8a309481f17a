/*
 * Refills a fixed buffer from a descriptor, one read each time the stream has used up its bytes.
 */
#include "cli/descriptor_buffer.h"

#include <cerrno>

#include "cli/readable_file.h"

TDescriptorBuffer::int_type TDescriptorBuffer::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  // After a failed read the descriptor is not tried again.
  if (error_ != 0) return traits_type::eof();
  const long count = ReadSome(descriptor_, buffer_, sizeof buffer_);
  if (count < 0) error_ = errno;
  if (count <= 0) return traits_type::eof();
  setg(buffer_, buffer_, buffer_ + count);
  return traits_type::to_int_type(*gptr());
}

#include "cli/console_input.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace {

// A typed line is UTF-8 and becomes cp932 afterwards. Every character of at most four UTF-8
// bytes gives at least one cp932 byte, so the first 4 x 255 typed bytes always hold the first
// 255 bytes of the converted line, which are all that IN keeps.
constexpr std::size_t kTypedLineBytes = 4 * TInputLines::kLineBytes;

}  // namespace

TConsoleInput::TConsoleInput(const std::string& name) : file_(OpenReadable(name)) {
  if (!file_.Open()) {
    problem_ = file_.Problem;
    return;
  }
  terminal_ = ::isatty(file_.Descriptor) == 1;
  buffer_ = std::make_unique<TDescriptorBuffer>(file_.Descriptor);
  stream_ = std::make_unique<std::istream>(buffer_.get());
  lines_ = std::make_unique<TInputLines>(*stream_,
                                         terminal_ ? kTypedLineBytes : TInputLines::kLineBytes);
  struct stat info {};
  if (::fstat(file_.Descriptor, &info) == 0 && S_ISREG(info.st_mode)) {
    buffer_->sgetc();
    if (buffer_->Error() != 0) problem_ = std::strerror(buffer_->Error());
  }
}

TConsoleInput::~TConsoleInput() {
  Close(file_);
}

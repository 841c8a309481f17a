// The readers of source text and console input, on any bytes:
// - SplitSourceText (the editor's and kobune-cli's reading of a source file): lines of at most
//   255 bytes without line breaks, 0x00 or 0x1A;
// - TSourceBytes (kobune-cli's FILE reader with the binary-file check), fed in chunks cut where
//   the input's first byte says: the same result as fed whole, and a text that splits into the
//   same lines;
// - TInputLines (what IN reads): lines of at most 255 bytes without CR or LF, as many as the
//   line breaks say.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "app/source_file.h"
#include "cli/input_lines.h"
#include "cli/source_bytes.h"
#include "fuzz/fuzz_check.h"

namespace {

TSourceBytes Fed(std::string_view bytes, std::size_t chunk) {
  TSourceBytes source;
  while (!bytes.empty()) {
    const std::string_view part = bytes.substr(0, chunk);
    bytes.remove_prefix(part.size());
    if (!source.Take(part)) break;
  }
  return source;
}

// The lines a text holds by its breaks: CR LF, lone CR and lone LF, a break at the end starting
// no further line.
std::size_t LineCount(std::string_view text) {
  std::size_t lines = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    ++lines;
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
  }
  const char last = text.empty() ? '\n' : text.back();
  return lines + (last != '\r' && last != '\n' ? 1 : 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t chunk = 1 + data[0] % 16;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

  const TSourceLines lines = SplitSourceText(bytes);
  for (const std::string& line : lines) {
    Require(line.size() <= kMaxSourceLineBytes, "a source line keeps at most 255 bytes");
    Require(line.find_first_of(std::string_view("\r\n\0\x1a", 4)) == std::string::npos,
            "a source line holds no line break, 0x00 or 0x1A");
  }

  const TSourceBytes whole = Fed(bytes, bytes.size() + 1);
  const TSourceBytes chunked = Fed(bytes, chunk);
  Require(whole.Binary() == chunked.Binary() && whole.Text() == chunked.Text(),
          "chunk boundaries change nothing");
  Require(SplitSourceText(whole.Text()) == lines, "the FILE reader keeps the editor's lines");

  std::istringstream stream{std::string(bytes)};
  TInputLines input(stream);
  std::size_t count = 0;
  while (const auto line = input.Next()) {
    Require(line->size() <= TInputLines::kLineBytes, "an input line keeps at most 255 bytes");
    Require(line->find_first_of("\r\n") == std::string::npos, "an input line holds no break");
    ++count;
  }
  Require(count == LineCount(bytes), "one input line per line break");
  return 0;
}

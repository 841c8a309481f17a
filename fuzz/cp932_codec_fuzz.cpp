// The cp932 codec in both directions, on any bytes. Decoding gives well-formed UTF-8; a decoded
// text without replacement characters encodes to cp932 that decodes to the same text; encoding
// any bytes gives bytes that decode without a replacement character.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/cp932_codec.h"
#include "fuzz/fuzz_check.h"

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const std::string text = Cp932ToUtf8(bytes);
  Require(WellFormedUtf8(text), "decoding gives well-formed UTF-8");
  if (text.find(kReplacement) == std::string::npos) {
    Require(Cp932ToUtf8(Utf8ToCp932(text)) == text, "a decoded text survives encoding");
  }

  const std::string encoded = Utf8ToCp932(bytes);
  Require(Cp932ToUtf8(encoded).find(kReplacement) == std::string::npos,
          "encoding gives valid cp932");
  return 0;
}
